/*
 * Adds speed times the smoothed frame time to the object's local Euler angles on every update.
 */
#include "game/battle/track/RotateArbitrary.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Vexlore {

void RotateArbitrary::Update() {
    Engine::Transform& t = transform();
    t.SetLocalEulerAngles(t.localEulerAngles() + speed * Engine::Time::smoothDeltaTime());
}

}  // namespace Vexlore
