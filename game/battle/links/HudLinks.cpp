/*
 * Fetches the HUD's links from the current world and reports a screen as up when one of several
 * link tables holds it.
 */
#include "game/battle/links/HudLinks.h"

#include "engine/core/World.h"
#include "game/battle/links/RunnerUiLinks.h"

namespace Vexlore {

HudLinks& HudLinks::Get() {
    return Engine::World::Current().Extension<HudLinks>();
}

bool HudLinks::GlobalUiExists() {
    return Get().globalUi || BattleLinks::Get().globalUi || RunnerUiLinks::Get().globalUi;
}

bool HudLinks::HomeUiExists() {
    return Get().homeUi || RunnerUiLinks::Get().homeUi;
}

}  // namespace Vexlore
