/*
 * Ties colliders and rigid bodies to the physics world and answers queries about a single
 * collider. Both register with the current PhysicsWorld when constructed and leave it through a
 * weak link when destroyed. The bounds, nearest-point and ray queries share CurrentShape, which
 * rebuilds the world shape only when the local inputs or a transform up the chain changed.
 * Switching a collider on, or activating its object, wakes it in that world.
 */
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {
// Active in the hierarchy and neither it nor a parent is waiting to be destroyed.
bool IsLive(const GameObject* go) {
    if (!go || !go->activeInHierarchy() || go->markedForDestroy()) return false;
    for (const Transform* t = go->transform().parent(); t; t = t->parent())
        if (t->gameObject()->markedForDestroy()) return false;
    return true;
}
}  // namespace

// ---- Collider ----

Collider::Collider() {
    Join();
}

// Only the settings are copied; slot, serial, contacts and shape cache start fresh, and Join
// registers the copy as a collider of its own.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), enabled_(other.enabled_) {
    Join();
}

// Goes through SetEnabled so that a change of state still bumps the epoch or wakes the collider.
// Its registration in the world stays as it was.
Collider& Collider::operator=(const Collider& other) {
    isTrigger = other.isTrigger;
    SetEnabled(other.enabled_);
    return *this;
}

Collider::~Collider() {
    // The lock fails once the world's side is gone, so a collider that outlives it skips the
    // removal.
    if (auto w = world_.lock()) (*w)->Remove(*this);
}

// Runs inside the base constructor, when the derived part does not exist yet, so Add must not call
// Frame or Inputs on the collider.
void Collider::Join() {
    PhysicsWorld::Current().Add(*this);
}

// Only real changes count: on, off, off, on bumps the epoch once and wakes once.
void Collider::SetEnabled(bool enabled) {
    if (enabled_ && !enabled) ++enableEpoch_;
    if (!enabled_ && enabled) Wake();
    enabled_ = enabled;
}

void Collider::Wake() {
    if (auto w = world_.lock()) (*w)->Wake(*this);
}

void Collider::OnActivatedInHierarchy() {
    Wake();
}

bool Collider::isActive() const {
    return enabled_ && !markedForDestroy() && IsLive(gameObject());
}

const std::string& Collider::tag() const {
    // A reference is returned, so the empty tag must outlive the call.
    static const std::string none;
    return gameObject() ? gameObject()->tag : none;
}

bool Collider::CompareTag(const std::string& t) const {
    return gameObject() && gameObject()->CompareTag(t);
}

int Collider::layer() const {
    return gameObject() ? gameObject()->layer : 0;
}

// The nearest object wins, then the first match in its component list. The typeid test is exact: a
// class derived from Rigidbody is not found.
Rigidbody* Collider::attachedRigidbody() const {
    if (!gameObject()) return nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (typeid(*c) == typeid(Rigidbody)) return static_cast<Rigidbody*>(c.get());
    return nullptr;
}

// The returned reference is to the cache, and a later call may overwrite it. Inputs are compared
// as bytes, so a NaN matches itself and does not force a rebuild each time, while 0 and -0 differ.
const PhysicsDetail::WorldShape& Collider::CurrentShape() const {
    ShapeCache& cache = shapeCache_;
    const ShapeInputs inputs = Inputs();
    // Not on an object yet: built each time, at no pose (the object's, later, is another).
    if (!gameObject()) {
        // Forces a build on the first query after the collider gets an object.
        cache.known = false;
        cache.shape = BuildShape(PhysicsDetail::Pose{});
        return cache.shape;
    }
    // A transform that changed after the build has a later stamp; the walk reads the stamps
    // only, which is cheaper than composing the pose.
    bool current = cache.known && std::memcmp(&inputs, &cache.inputs, sizeof inputs) == 0;
    for (const Transform* t = &transform(); t && current; t = t->parent())
        current = t->changedAt() <= cache.builtAt;
    if (current) return cache.shape;
    // Read before the pose is, so a change stamped later is noticed. With builtAt 10, a parent
    // stamped 10 keeps the shape and one stamped 11 rebuilds it.
    cache.builtAt = Transform::changeClock();
    cache.inputs = inputs;
    // Through the physics world, which may have the pose and frame from its last sync.
    if (auto w = world_.lock(); w && slot_ >= 0)
        cache.shape = (*w)->ShapeOf(*this, inputs);
    else
        cache.shape = BuildShape(PhysicsDetail::WorldPose(transform()));
    cache.known = true;
    return cache.shape;
}

Bounds Collider::bounds() const {
    const PhysicsDetail::Aabb box = CurrentShape().Bounds();
    return Bounds::FromMinMax(box.min, box.max);
}

Vec3 Collider::ClosestPoint(Vec3 position) const {
    return PhysicsDetail::ClosestPoint(CurrentShape(), position);
}

// The direction is normalised first, so maxDistance and the hit distance are in world units:
// direction (0, 0, 2) meeting a face 3 away gives 3, not 1.5. On a miss `hit` is left untouched.
bool Collider::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance) const {
    const float len = glm::length(ray.direction);
    // Written as negated comparisons so that NaN is rejected too; an infinite maxDistance passes.
    if (!(len > 0) || !std::isfinite(len) || !(maxDistance >= 0)) return false;
    const Vec3 dir = ray.direction / len;
    float t = 0;
    Vec3 n(0, 0, 0);
    if (!PhysicsDetail::Raycast(CurrentShape(), ray.origin, dir, maxDistance, t, n)) return false;
    if (hit) *hit = RaycastHit{const_cast<Collider*>(this), ray.origin + dir * t, n, t};
    return true;
}

// ---- Rigidbody ----

Rigidbody::Rigidbody() {
    PhysicsWorld::Current().Add(*this);
}

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      mass(other.mass) {
    PhysicsWorld::Current().Add(*this);
}

// Copies the motion settings only; the body keeps its own place in the world and is not woken.
Rigidbody& Rigidbody::operator=(const Rigidbody& other) {
    velocity = other.velocity;
    angularVelocity = other.angularVelocity;
    isKinematic = other.isKinematic;
    useGravity = other.useGravity;
    mass = other.mass;
    return *this;
}

Rigidbody::~Rigidbody() {
    if (auto w = world_.lock()) (*w)->Remove(*this);
}

void Rigidbody::OnActivatedInHierarchy() {
    if (auto w = world_.lock()) (*w)->Wake(*this);
}

// A kinematic body is never simulated, even when its object is live.
bool Rigidbody::isSimulated() const {
    return !isKinematic && !markedForDestroy() && IsLive(gameObject());
}

// ---- RaycastHit ----

GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
// Checks for a game object first, since transform() is reached through it; a hit without a
// collider gives null.
Transform* RaycastHit::transform() const {
    return collider && collider->gameObject() ? &collider->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace Engine
