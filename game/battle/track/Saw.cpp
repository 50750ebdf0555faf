/*
 * Hands the saw to SideMover while isMove is set; StepSaw flips isLeft at the edges.
 */
#include "game/battle/track/Saw.h"

#include "engine/core/Time.h"
#include "game/battle/track/SideMover.h"

namespace Vexlore {

void Saw::Update() {
    if (isMove) SideMover::StepSaw(transform(), speed, isLeft, Engine::Time::deltaTime());
}

}  // namespace Vexlore
