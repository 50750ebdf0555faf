#pragma once
// Spins an object about its own axes at a fixed rate.
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace Vexlore {

class AutoRotate : public Engine::Behaviour {
public:
    Engine::Vec3 rotate{0, 0, 10};  // degrees per second

    void Update() override;
};

}  // namespace Vexlore
