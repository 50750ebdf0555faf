#pragma once
#include "engine/base/Math.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One hit of a ray cast. `collider` points at a live collider when the query returns; do not
// keep it across frames (hold a Ref instead).
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace Engine
