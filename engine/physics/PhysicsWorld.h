#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/AwakeSet.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Footprint.h"
#include "engine/physics/PairFinder.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/SpatialGrid.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
class World;

// The physics state of one world, made the first time a collider or body appears in it
// (World::Extension). It hooks its step into the world's Physics stage, so every fixed step,
// after FixedUpdate: bodies move by their velocity, solid bodies are pushed apart on the ground
// plane, and trigger enters and exits are reported.
class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current world's physics.
    static PhysicsWorld& Current();

    PhysicsSettings settings;

    // One physics step of dt seconds (the world runs it each fixed step).
    void Step(float dt);
    // Brings the shapes and the grid up to the transforms as they stand now.
    void SyncTransforms();

    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers);
    // Colliders whose shapes meet `shape`, in creation order.
    std::vector<Collider*> Overlap(const PhysicsDetail::WorldShape& shape, int layerMask,
                                   QueryTriggerInteraction triggers);

    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }
    size_t contactCount() const { return contacts_.size(); }
    bool Touching(const Collider& a, const Collider& b) const { return contacts_.Touching(a, b); }

    // ---- used by the components ----
    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    // Something may have made the collider or body live (switched on, its object activated):
    // the step looks at it again.
    void Wake(const Collider& c);
    void Wake(const Rigidbody& b);
    // The shape the last sync made for the collider; null when it made none (not live).
    const PhysicsDetail::WorldShape* syncedShape(const Collider& c) const;
    // The collider's shape at its transform's current pose, bit for bit what building it from
    // the world pose gives, reusing the pose and frame the last sync or query kept for it.
    // `inputs` are the collider's own (Collider::Inputs).
    PhysicsDetail::WorldShape ShapeOf(const Collider& c, const PhysicsDetail::ShapeInputs& inputs);
    // Colliders and bodies the step looks at (every live one is among them).
    size_t awakeColliderCount() const;
    size_t awakeBodyCount() const;
    const std::shared_ptr<PhysicsWorld*>& handle() const { return handle_; }

private:
    // What the step reads of a collider at every sync, next to each other in slot order so the
    // walk loads little beyond the collider's own flags, its object's and its transform's. The
    // object and transform are taken once the collider sits on an object (they never change
    // after that).
    struct ColliderEntry {
        Collider* collider = nullptr;
        const GameObject* object = nullptr;
        const Transform* transform = nullptr;
        // The world pose and body found at the last walk up the parents. The pose is good while
        // no transform on the way changed after `poseAt`; the body while none changed parent
        // after it and no body came or went since the world's body epoch was `bodiesAt`.
        Rigidbody* body = nullptr;
        int bodySlot = -1;  // the body's slot, good while the body epoch stays `bodiesAt`
        uint64_t poseAt = 0;
        uint64_t bodiesAt = 0;
        PhysicsDetail::Pose pose;
        bool poseKnown = false;
        // What the pose's basis was made from, so that a collider that only moved keeps its basis
        // and frame: its transform's own turn and scale (bits), and with one parent the parent's
        // local basis. `zero` is the own local basis times the zero origin, the first term of the
        // origin. The basis serial moves on whenever the basis is made again.
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1, 1, 1};
        Vec3 zero{0, 0, 0};
        glm::mat3 parentBasis{1.0f};
        uint64_t basisAt = 0;
        // The shape's frame, made for the basis with serial `frameAt` from `inputs`.
        PhysicsDetail::ShapeFrame frame;
        PhysicsDetail::ShapeInputs inputs;
        uint64_t frameAt = 0;
    };
    // The same for a body: its object and transform, once it sits on an object.
    struct BodyEntry {
        Rigidbody* body = nullptr;
        GameObject* object = nullptr;
        Transform* transform = nullptr;
        // What the sync reads of the body, as the bodies' walk of step `steppedAt` found it (the
        // sync right after it takes them from here instead of loading the body).
        uint64_t steppedAt = 0;
        float inverseMass = 0;
        bool dynamic = false;
    };
    // What the pair search reads, kept small; the shape sits in shapes_ at the same index.
    struct Proxy {
        PhysicsDetail::Aabb box;
        Rigidbody* body;
        Collider* collider;  // null once the collider is gone
        // The collider's serial and enable epoch at the sync, so that the trigger contacts read
        // no collider for the pairs that go on touching.
        uint32_t serial;
        uint32_t enableEpoch;
        bool trigger;
        bool dynamic;  // on a body that moves by itself
        // The body's slot and inverse mass as they were at the sync, so that the pushing apart
        // reads no body.
        int bodySlot;
        float inverseMass;
    };
    struct Pair {
        int a, b;
        bool trigger;
    };
    // A solid pair as the pushing apart reads it on every pass: what does not change between
    // passes is worked out once.
    struct Push {
        int a, b;          // proxies
        int slotA, slotB;  // their bodies' slots, -1 for a side that does not move
        bool dynamicA, dynamicB;
        bool circles;    // both outlines are circles (upright units)
        float yOverlap;  // overlap in height
        float shareA, shareB;
        float tie;  // direction for centres on top of each other (not kept for two circles)
        // Two circles: their centres and the sum of their radii, read without the outlines.
        glm::vec2 centreA, centreB;
        float reach;
    };

    void Integrate(float dt);
    void FindPairs();
    bool Separate();
    // The trigger pairs whose shapes overlap touch; the contacts then know what started or ended.
    void FindContacts();
    void RebuildGrid();
    void EnsureGrid();
    // Walks once from the collider in `slot` to the root: live (active, nothing on the way marked
    // for destruction); when it is, the entry's body and pose are brought up to date (kept as
    // they were when nothing on the way changed since they were found).
    bool Inspect(size_t slot);
    // The rest of Inspect, for an entry whose collider and object are live (`live`: false when
    // it does not matter): brings the pose and body up to date, unless a parent is going to be
    // destroyed (then false).
    template <bool live>
    bool BringUp(ColliderEntry& e);
    // The entry's frame made again unless it was made for its basis from these inputs.
    static void KeepFrame(ColliderEntry& e, const PhysicsDetail::ShapeInputs& inputs);
    // Fills in the entry's object and transform once its component (`part`) sits on an object.
    template <class Entry, class Part>
    static bool Attached(Entry& e, const Part& part) {
        if (e.object) return true;
        e.object = part.gameObject();
        if (!e.object) return false;
        e.transform = &e.object->transform();
        return true;
    }
    // Starts loading what the walks over the colliders read of those a few slots after `slot`.
    void PrefetchCollider(size_t slot) const;
    void PrefetchBody(size_t slot) const;
    void PrefetchPushedTransform(size_t slot) const;
    static float InverseMass(const Rigidbody& b);
    // Layer and trigger filter of a query (cheap; liveness is checked apart).
    bool Accepts(const Collider& c, int layerMask, bool triggers) const;
    // A collider found not live that must stay awake: nothing would wake it when it comes alive.
    static bool MayComeAlive(const Collider& c);
    bool FreshShape(size_t slot, PhysicsDetail::WorldShape& shape);
    bool HitsTriggers(QueryTriggerInteraction q) const;
    // Live colliders passing the filter, with their shapes, that the query may meet: every one when
    // transforms sync on each query, else those gridSearch(each) hands to `each` by proxy index.
    template <class GridSearch, class Visit>
    void ForEachCandidate(int layerMask, bool triggers, GridSearch&& gridSearch, Visit&& visit);

    std::shared_ptr<PhysicsWorld*> handle_;
    std::vector<ColliderEntry> colliders_;
    std::vector<BodyEntry> bodies_;
    // One bit per slot of colliders_ and bodies_: the awake ones, which the step visits in slot
    // order. A collider or body that is live is always awake; one found not live goes to sleep
    // until it is woken (registered, switched on, its object activated).
    PhysicsDetail::AwakeSet awakeColliders_, awakeBodies_;
    uint64_t bodyEpoch_ = 1;  // moves on whenever a body comes or goes
    uint64_t basisSerial_ = 0;
    // The bodies' walk of this step, until the sync after it (0: none, the sync reads the bodies).
    uint64_t steps_ = 0, freshBodiesAt_ = 0;
    uint32_t nextSerial_ = 1;
    std::vector<Proxy> proxies_;
    std::vector<PhysicsDetail::WorldShape> shapes_;
    bool synced_ = false;
    bool gridStale_ = false;  // bodies were pushed after the grid was filled
    PhysicsDetail::SpatialGrid grid_;
    PhysicsDetail::PairFinder pairFinder_;
    std::vector<Pair> pairs_;
    std::vector<Push> pushes_;
    std::vector<char> footprintMade_;
    std::vector<PhysicsDetail::Footprint> footprints_;
    std::vector<Vec3> bodyDelta_;
    // Scratch of FindContacts: the trigger pairs, and those whose shapes overlap.
    struct TouchingPair {
        ContactTracker::Side a, b;
    };
    std::vector<Pair> triggerPairs_;
    std::vector<TouchingPair> touching_;
    ContactTracker contacts_;
};

}  // namespace Engine
