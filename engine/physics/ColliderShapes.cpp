/*
 * Lets box, sphere and capsule colliders describe themselves in one common form: each method hands
 * the caller's basis and its own local dimensions to the matching PhysicsDetail builder and stores
 * nothing.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

PhysicsDetail::ShapeFrame BoxCollider::Frame(const glm::mat3& basis) const {
    return PhysicsDetail::BoxFrame(basis, center, size);
}

PhysicsDetail::ShapeFrame SphereCollider::Frame(const glm::mat3& basis) const {
    return PhysicsDetail::SphereFrame(basis, center, radius);
}

PhysicsDetail::ShapeFrame CapsuleCollider::Frame(const glm::mat3& basis) const {
    return PhysicsDetail::CapsuleFrame(basis, center, radius, height, direction);
}

}  // namespace Engine
