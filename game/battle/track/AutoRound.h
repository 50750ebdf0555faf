#pragma once
// Spins an object about its own axes while switched on.
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace Vexlore {

class AutoRound : public Engine::Behaviour {
public:
    bool isRound = false;
    float speed = 0;
    Engine::Vec3 velocity{0, -1, 0};

    void Update() override;
};

}  // namespace Vexlore
