#pragma once
// Keeps an object at a fixed world scale whatever its parent's scale does.
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace Vexlore {

class FixedGlobalScale : public Engine::Behaviour {
public:
    Engine::Vec3 globalScale{1, 1, 1};
    Engine::Vec3 lastParentScale{0, 0, 0};

    void Update() override;
};

}  // namespace Vexlore
