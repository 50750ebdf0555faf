/*
 * Moves the collectable by one SideMover gate step per frame while isMove is set.
 */
#include "game/battle/CollectableObj.h"

#include "engine/core/Time.h"
#include "game/battle/SideMover.h"

namespace Vexlore {

void CollectableObj::Update() {
    if (isMove) SideMover::StepGate(transform(), speed, isLeft, Engine::Time::deltaTime());
}

}  // namespace Vexlore
