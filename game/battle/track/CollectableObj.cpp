/*
 * Hands the side-to-side drift to SideMover, and only while isMove is set.
 */
#include "game/battle/track/CollectableObj.h"

#include "engine/core/Time.h"
#include "game/battle/track/SideMover.h"

namespace Vexlore {

void CollectableObj::Update() {
    if (isMove) SideMover::StepGate(transform(), speed, isLeft, Engine::Time::deltaTime());
}

}  // namespace Vexlore
