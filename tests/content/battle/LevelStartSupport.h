#pragma once
// Getting a booted game to a level's start, for the battle view's tests.
#include "game/battle/hud/UiController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/runner/PlayerController.h"
#include "game/profile/Profile.h"

namespace Vexlore::Testing {

// The first-time lessons marked done, so a level past them starts without one.
inline void SkipLessons() {
    Profile::SetIsTutorialSelectCard(true);
    Profile::SetIsTutorialUpgradeHero(true);
    Profile::SetIsTutorialUpgradeCard(true);
}

// The level is built, its roster placed, its HUD's screens up and the runner there.
inline bool LevelIsUp() {
    Gameplay* g = Gameplay::Instance();
    return g && g->Level && g->Level->rosterDone() && UiController::Instance() &&
           UiController::Instance()->screensReady() && PlayerController::Instance();
}

}  // namespace Vexlore::Testing
