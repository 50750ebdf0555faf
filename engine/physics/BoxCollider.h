/*
 * Describes a box by local centre and full size; Inputs copies both so that a change to either
 * triggers a shape rebuild.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    PhysicsDetail::ShapeFrame Frame(const glm::mat3& basis) const override;
    ShapeInputs Inputs() const override {
        ShapeInputs in;
        in.center = center;
        in.size = size;
        return in;
    }
};

}  // namespace Engine
