#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vexlore {

// The tabs of the bottom bar.
enum class BttBotType : int { Shop = 0, Hero = 1, Battle = 2, Card = 3, Build = 4 };

const char* ToString(BttBotType type);

// One tab's look and panel (designer list on the bar).
struct ButtonBotData {
    BttBotType bttBotType = BttBotType::Battle;
    std::string avt;   // icon sprite
    std::string text;  // label sprite
    Engine::Ref<Engine::GameObject> panelToOpen;
};

// The level counter at which each tab unlocks, indexed by BttBotType (designer data). A tab past
// the end of the list is never locked.
struct UnlockTabConfig {
    std::vector<int> levelUnlockTabs;

    int LevelFor(BttBotType type) const {
        const size_t i = static_cast<size_t>(type);
        return i < levelUnlockTabs.size() ? levelUnlockTabs[i] : 0;
    }
};

}  // namespace Vexlore
