#pragma once
// Turns a world-space widget toward the main camera, by default only about the x axis.
#include "engine/core/Behaviour.h"

namespace Vexlore {

class UiLookCamera : public Engine::Behaviour {
public:
    bool lockZ = true;

    void Update() override;
};

}  // namespace Vexlore
