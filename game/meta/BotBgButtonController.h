#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/meta/BttBotType.h"

namespace Vexlore {

class BotButton;

// The bottom tab bar: indexes its tab data, sets up its tab buttons and keeps one tab selected.
class BotBgButtonController : public Engine::Behaviour {
public:
    std::vector<ButtonBotData> listData;
    std::map<BttBotType, ButtonBotData> itemDictionary;
    std::vector<Engine::Ref<BotButton>> listBotButton;

    // Indexes listData (a later entry replaces an earlier one), collects and initialises the
    // BotButton children, and selects the Battle tab.
    void Start() override;

    // The tab button of that type, or null.
    BotButton* GetButtonByType(BttBotType type) const;
    // The tab's data, or null when listData has none for it.
    const ButtonBotData* DataFor(BttBotType type) const;
    // A tab was clicked: Battle recalculates the allies; every other tab returns to normal.
    void OnBttClickHandle(BttBotType type);
};

}  // namespace Vexlore
