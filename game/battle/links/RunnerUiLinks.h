#pragma once
// The home and global screens' pieces the runner drives at the end of the track (the coin counter's
// refresh goes through the battle's GlobalUiLink). The screens install themselves here when they
// wake; a missing screen is skipped, so the runner plays the same with or without them (tests, the
// headless simulator).
#include "engine/core/GameObject.h"
#include "game/battle/links/BattleLinks.h"

namespace Vexlore {

class RunnerHomeUiLink {
public:
    virtual ~RunnerHomeUiLink() = default;
    // panelAutoAds, shown when the runner reaches the castle.
    virtual void ShowPanelAutoAds() = 0;
    // btnAds3Cards: the object carrying the three-cards button (an Engine::Button).
    virtual Engine::GameObject* BtnAds3Cards() = 0;
    // Whether panelTutorialChicken is shown, and showing its confirm button.
    virtual bool IsTutorialChickenShown() = 0;
    virtual void ShowTutorialChickenConfirm() = 0;
    // The fight has begun without the lesson being confirmed: the lesson goes, so that it does not
    // stand over the fight.
    virtual void HideTutorialChicken() {}
};

class RunnerGlobalUiLink {
public:
    virtual ~RunnerGlobalUiLink() = default;
    // Hides btnOpenCollection and, if it is open, panelCollection.
    virtual void HideCollection() = 0;
};

struct RunnerUiLinks {
    Link<RunnerHomeUiLink> homeUi;
    Link<RunnerGlobalUiLink> globalUi;

    // The links of the current world.
    static RunnerUiLinks& Get();
};

}  // namespace Vexlore
