/*
 * A sphere shape given by a center and radius, which Inputs passes on as they stand, with no
 * scaling applied.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;

    PhysicsDetail::ShapeFrame Frame(const glm::mat3& basis) const override;
    ShapeInputs Inputs() const override {
        ShapeInputs in;
        in.center = center;
        in.radius = radius;
        return in;
    }
};

}  // namespace Engine
