/*
 * Fetches the battle templates kept as an extension of the current world.
 */
#include "game/battle/circle/BattleTemplates.h"

#include "engine/core/World.h"

namespace Vexlore {

BattleTemplates& BattleTemplates::Get() {
    return Engine::World::Current().Extension<BattleTemplates>();
}

}  // namespace Vexlore
