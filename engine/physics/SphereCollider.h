#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;

    PhysicsDetail::WorldShape BuildShape(const PhysicsDetail::Pose& pose) const override;
    ShapeInputs Inputs() const override {
        ShapeInputs in;
        in.center = center;
        in.radius = radius;
        return in;
    }
};

}  // namespace Engine
