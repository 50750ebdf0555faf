#pragma once
#include <memory>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace Engine {

class PhysicsWorld;

// Makes its object (and the colliders on it and its children) a moving body. Each fixed step a
// non-kinematic body moves by its velocity and turns by its angular velocity (radians per
// second, about world axes), and is pushed out of solid colliders on the ground plane. A
// kinematic body is moved only by whoever sets its transform. Gravity is off unless asked for:
// the game stands on a plane with nothing to land on.
class Rigidbody final : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    Rigidbody& operator=(const Rigidbody& other);
    ~Rigidbody() override;

    Vec3 velocity{0, 0, 0};
    Vec3 angularVelocity{0, 0, 0};
    bool isKinematic = false;
    bool useGravity = false;
    // Shares the push between two bodies: the lighter one moves more.
    float mass = 1;

    // Moves (not kinematic) and its object is active.
    bool isSimulated() const;

    void OnActivatedInHierarchy() override;

private:
    friend class PhysicsWorld;
    int slot_ = -1;
    std::weak_ptr<PhysicsWorld*> world_;
};

}  // namespace Engine
