#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

PhysicsDetail::WorldShape BoxCollider::BuildShape(const PhysicsDetail::Pose& pose) const {
    return PhysicsDetail::MakeBox(pose, center, size);
}

PhysicsDetail::WorldShape SphereCollider::BuildShape(const PhysicsDetail::Pose& pose) const {
    return PhysicsDetail::MakeSphere(pose, center, radius);
}

PhysicsDetail::WorldShape CapsuleCollider::BuildShape(const PhysicsDetail::Pose& pose) const {
    return PhysicsDetail::MakeCapsule(pose, center, radius, height, direction);
}

}  // namespace Engine
