#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// A capsule along one local axis (direction 0 = x, 1 = y, 2 = z). `height` is the whole length,
// caps included; a height below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    PhysicsDetail::ShapeFrame Frame(const glm::mat3& basis) const override;
    ShapeInputs Inputs() const override {
        ShapeInputs in;
        in.center = center;
        in.radius = radius;
        in.height = height;
        in.direction = direction;
        return in;
    }
};

}  // namespace Engine
