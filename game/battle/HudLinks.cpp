/*
 * Tells whether the global or home UI exists by asking several link holders in turn; BattleLinks
 * is asked only about the global one.
 */
#include "game/battle/HudLinks.h"

#include "engine/core/World.h"
#include "game/battle/RunnerUiLinks.h"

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
