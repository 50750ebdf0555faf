#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"

namespace Engine {

class Behaviour;
class PhysicsWorld;
class Rigidbody;

// A volume on a game object, in the object's local space (so the object's and its parents'
// position, rotation and scale apply). Solid or a trigger. Its layer and tag are the game
// object's. Contacts are only looked for between two colliders of which at least one belongs to
// a Rigidbody (on the same object or a parent) and not both to the same one. When at least one
// of the two is a trigger, each side's enabled behaviours (on the collider's object, and on its
// body's object when that is a parent) get OnTriggerEnter with the other collider once, and
// OnTriggerExit once when they part. Found pairs are told in creation order, exits first.
class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);
    Collider& operator=(const Collider& other);
    ~Collider() override;

    bool isTrigger = false;

    // A collider that is off takes part in nothing; switching it off drops its contacts without
    // OnTriggerExit, and switching it on again reports fresh enters.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // On, and its object active in the hierarchy and not going to be destroyed.
    bool isActive() const;

    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;
    int layer() const;
    // The body this collider moves with: a Rigidbody on its object or the nearest parent.
    Rigidbody* attachedRigidbody() const;

    // World-space bounds of the shape as it stands now.
    Bounds bounds() const;
    // The point of the shape nearest to `position`; `position` itself when it is inside.
    Vec3 ClosestPoint(Vec3 position) const;
    // This collider alone against a ray (switched-off colliders included).
    bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance) const;

    // The shape in world space at the transform's current pose.
    PhysicsDetail::WorldShape WorldShape() const { return CurrentShape(); }
    PhysicsDetail::WorldShape BuildShape(const PhysicsDetail::Pose& pose) const {
        return PhysicsDetail::Place(Frame(pose.basis), pose.origin);
    }
    // What of the shape follows from the pose's basis (see PhysicsDetail::ShapeFrame).
    virtual PhysicsDetail::ShapeFrame Frame(const glm::mat3& basis) const = 0;

    // The local values Frame reads, as one block compared bit for bit: the shape is built
    // again only when they, or a transform on the way to the root, changed.
    using ShapeInputs = PhysicsDetail::ShapeInputs;
    virtual ShapeInputs Inputs() const = 0;

    void OnActivatedInHierarchy() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    void Join();
    // The world shape, kept from the last build while it is exactly what a build would give now.
    const PhysicsDetail::WorldShape& CurrentShape() const;
    // Back on the physics world's list of colliders to look at (see PhysicsWorld::Wake).
    void Wake();

    bool enabled_ = true;
    uint32_t enableEpoch_ = 0;  // bumped when switched off, so contacts made before are stale
    uint32_t serial_ = 0;       // creation order within the world
    int slot_ = -1;             // index in the world's collider list
    int proxy_ = -1;            // index in the last synced shapes
    int contacts_ = 0;          // live trigger contacts
    std::weak_ptr<PhysicsWorld*> world_;
    // What the trigger calls found on this collider's object, kept while the object's components
    // stand (ContactTracker::Send): the first body there, and the behaviours that may hear an
    // enter and an exit, in their order. Behaviours found deaf to a call are dropped from its
    // list, as they stay deaf.
    struct HeardBy {
        static constexpr int kKept = 3;
        bool known = false;
        bool crowded = false;  // more behaviours than the lists hold: they are looked for each time
        uint8_t enters = 0, exits = 0;
        uint32_t version = 0;  // the object's componentsVersion when they were found
        Rigidbody* body = nullptr;
        Behaviour* enter[kKept];
        Behaviour* exit[kKept];
    };
    HeardBy heardBy_;
    // The last shape built for the queries, the change clock's value before it was built and
    // the inputs it was built from.
    struct ShapeCache {
        bool known = false;
        uint64_t builtAt = 0;
        ShapeInputs inputs;
        PhysicsDetail::WorldShape shape;
    };
    mutable ShapeCache shapeCache_;
};

}  // namespace Engine
