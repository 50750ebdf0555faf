#pragma once
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/BttBotType.h"

namespace Vexlore {

class BotBgButtonController;

// One tab of the bottom bar: locked below its unlock level, otherwise a button that opens its panel.
class BotButton : public Engine::Behaviour {
public:
    BttBotType bttType = BttBotType::Battle;
    std::shared_ptr<const UnlockTabConfig> unlockTabConfig;
    bool isLock = false;
    Engine::Ref<Engine::Text> levelUnlockTxt;
    Engine::Ref<Engine::GameObject> lockGO;
    Engine::Ref<Engine::GameObject> bgSelect;
    // Where the icon rises to while the tab is selected.
    Engine::Ref<Engine::Transform> posMove;
    Engine::Ref<Engine::Image> avt;
    Engine::Ref<Engine::Image> text;
    Engine::Ref<Engine::GameObject> Notification;
    Engine::Ref<BotBgButtonController> bgButtonController;
    std::optional<ButtonBotData> buttonBotData;
    Engine::Ref<Engine::GameObject> panelToOpen;

    void Init(BotBgButtonController* controller);
    // The level counter that unlocks this tab (0: always open).
    int UnlockLevel() const { return unlockTabConfig ? unlockTabConfig->LevelFor(bttType) : 0; }
    // Locked at that level counter; answers before Init has run too.
    bool LockedAt(int level) const { return level < UnlockLevel(); }
    void OnClickButton();
    // Deselected look: no highlight, icon back down at scale 1, panel hidden.
    void OnNormalState();
    // Selected look: highlight, icon raised and grown, panel shown.
    void OnSelectState();

    void OnCloned(const Engine::CloneMap& map) override;

private:
    int clickListener_ = 0;
    int lockListener_ = 0;
};

}  // namespace Vexlore
