#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;

    PhysicsDetail::WorldShape BuildShape(const PhysicsDetail::Pose& pose) const override;
};

}  // namespace Engine
