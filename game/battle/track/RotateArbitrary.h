#pragma once
// Turns an object's local Euler angles at a steady rate per axis.
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace Vexlore {

class RotateArbitrary : public Engine::Behaviour {
public:
    Engine::Vec3 speed{0, 0, 0};  // degrees per second

    void Update() override;
};

}  // namespace Vexlore
