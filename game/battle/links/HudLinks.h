#pragma once
// The home and global screens' pieces the battle HUD drives when the run starts, and the tutorial
// drag hint the drag field runs. The screens install themselves when they wake; a missing screen is
// skipped or waited for, as each caller says.
#include "game/battle/links/BattleLinks.h"

namespace Vexlore {

class HudHomeUiLink {
public:
    virtual ~HudHomeUiLink() = default;
    // Closes the home screen's upgrade panel.
    virtual void CloseUpdate() = 0;
};

class HudGlobalUiLink {
public:
    virtual ~HudGlobalUiLink() = default;
    virtual void HideBotUI() = 0;
    virtual void HideTopHomeUi() = 0;
};

// A tutorial hint that sits on the same object as a drag field (EventTutorial).
class DragTutorialHint {
public:
    virtual ~DragTutorialHint() = default;
    virtual void CheckTutorial() = 0;
};

struct HudLinks {
    Link<HudHomeUiLink> homeUi;
    Link<HudGlobalUiLink> globalUi;

    // The links of the current world.
    static HudLinks& Get();
    // Whether the screens are up: either their HUD link or the referee's or runner's link to the
    // same screen is installed.
    static bool GlobalUiExists();
    static bool HomeUiExists();
};

}  // namespace Vexlore
