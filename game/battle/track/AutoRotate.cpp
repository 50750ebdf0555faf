/*
 * Scales the turn by frame time, so the rate doesn't depend on the frame rate.
 */
#include "game/battle/track/AutoRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Vexlore {

void AutoRotate::Update() {
    transform().Rotate(rotate * Engine::Time::deltaTime());
}

}  // namespace Vexlore
