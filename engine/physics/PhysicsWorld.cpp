#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/base/Prefetch.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {
float InverseMass(const Rigidbody& b) {
    return b.mass > 0 && std::isfinite(b.mass) ? 1.0f / b.mass : 1.0f;
}
}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : handle_(std::make_shared<PhysicsWorld*>(this)) {
    World* w = &world;
    world.AddSystem(TickStage::Physics, [this, w] { Step(w->time().fixedDeltaTime); });
}

// Colliders that outlive this (none should: the world frees its objects first) then find the
// handle expired.
PhysicsWorld::~PhysicsWorld() {
    handle_.reset();
}

PhysicsWorld& PhysicsWorld::Current() {
    return World::Current().Extension<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& c) {
    c.world_ = handle_;
    c.serial_ = nextSerial_++;
    c.slot_ = static_cast<int>(colliders_.size());
    awakeColliders_.PushAwake(colliders_.size());
    ColliderEntry e;
    e.collider = &c;
    colliders_.push_back(e);
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.slot_ < 0) return;
    const size_t slot = static_cast<size_t>(c.slot_);
    awakeColliders_.MoveLastInto(slot, colliders_.size() - 1);
    colliders_[slot] = colliders_.back();
    colliders_[slot].collider->slot_ = c.slot_;
    colliders_.pop_back();
    c.slot_ = -1;
    if (c.proxy_ >= 0 && static_cast<size_t>(c.proxy_) < proxies_.size() &&
        proxies_[static_cast<size_t>(c.proxy_)].collider == &c)
        proxies_[static_cast<size_t>(c.proxy_)].collider = nullptr;
    c.proxy_ = -1;
    contacts_.Forget(c);
}

void PhysicsWorld::Add(Rigidbody& b) {
    b.world_ = handle_;
    b.slot_ = static_cast<int>(bodies_.size());
    awakeBodies_.PushAwake(bodies_.size());
    BodyEntry e;
    e.body = &b;
    bodies_.push_back(e);
    ++bodyEpoch_;
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (b.slot_ < 0) return;
    const size_t slot = static_cast<size_t>(b.slot_);
    awakeBodies_.MoveLastInto(slot, bodies_.size() - 1);
    bodies_[slot] = bodies_.back();
    bodies_[slot].body->slot_ = b.slot_;
    bodies_.pop_back();
    b.slot_ = -1;
    ++bodyEpoch_;
    // Synced shapes may still name the body; only a step reads that, and it syncs first.
}

void PhysicsWorld::Wake(const Collider& c) {
    if (c.slot_ >= 0) awakeColliders_.Set(static_cast<size_t>(c.slot_));
}

void PhysicsWorld::Wake(const Rigidbody& b) {
    if (b.slot_ >= 0) awakeBodies_.Set(static_cast<size_t>(b.slot_));
}

size_t PhysicsWorld::awakeColliderCount() const {
    return awakeColliders_.count();
}

size_t PhysicsWorld::awakeBodyCount() const {
    return awakeBodies_.count();
}

bool PhysicsWorld::MayComeAlive(const Collider& c) {
    // Only a parent's destruction mark stops it, and it may be moved out from under that parent
    // without any call that would wake it.
    return c.enabled() && !c.markedForDestroy() && c.gameObject() && c.gameObject()->activeInHierarchy();
}

bool PhysicsWorld::Inspect(size_t slot) {
    ColliderEntry& e = colliders_[slot];
    const Collider& c = *e.collider;
    if (!c.enabled() || c.markedForDestroy() || !Attached(e, c)) return false;
    const GameObject* go = e.object;
    if (!go->activeInHierarchy() || go->markedForDestroy()) return false;
    // Comparing stamps is cheaper than composing the pose and looking for the body again.
    const Transform& own = *e.transform;
    uint64_t changed = own.changedAt(), reparented = own.reparentedAt();
    for (const Transform* t = own.parent(); t; t = t->parent()) {
        if (t->gameObject()->markedForDestroy()) return false;
        changed = std::max(changed, t->changedAt());
        reparented = std::max(reparented, t->reparentedAt());
    }
    const bool bodyKnown = e.poseKnown && reparented <= e.poseAt && e.bodiesAt == bodyEpoch_;
    if (bodyKnown && changed <= e.poseAt) return true;
    // Stamped before the walk: a change after it is newer than the cache.
    e.poseAt = Transform::changeClock();
    bool findBody = !bodyKnown;
    Rigidbody* body = bodyKnown ? e.body : nullptr;
    PhysicsDetail::Pose pose;
    for (const Transform* t = &own; t; t = t->parent()) {
        if (findBody)
            for (const auto& comp : t->gameObject()->components())
                // Rigidbody is final: its type_info is the only one to compare with.
                if (&typeid(*comp) == &typeid(Rigidbody)) {
                    body = static_cast<Rigidbody*>(comp.get());
                    findBody = false;
                    break;
                }
        PhysicsDetail::ApplyLocal(pose, *t);
    }
    e.body = body;
    e.pose = pose;
    e.bodiesAt = bodyEpoch_;
    e.poseKnown = true;
    return true;
}

void PhysicsWorld::PrefetchCollider(size_t slot) const {
    // The entries are read in order; what they point to is scattered, and each is asked for
    // straight from the entry so that the loads do not wait on one another.
    if (slot + kPrefetchFar >= colliders_.size()) return;
    const ColliderEntry& ahead = colliders_[slot + kPrefetchFar];
    // Its flags, and the shape's own values that follow the collider's fields.
    Prefetch(ahead.collider, 128);
    if (!ahead.object) return;
    Prefetch(ahead.object, 40);
    ahead.transform->PrefetchPose();
    if (ahead.body) Prefetch(ahead.body, sizeof(Rigidbody));
}

void PhysicsWorld::SyncTransforms() {
    proxies_.clear();
    shapes_.clear();
    awakeColliders_.ForEach([&](size_t slot) {
        PrefetchCollider(slot);
        Collider* c = colliders_[slot].collider;
        c->proxy_ = -1;
        if (!Inspect(slot)) return MayComeAlive(*c);
        const ColliderEntry& e = colliders_[slot];
        Rigidbody* body = e.body;
        shapes_.push_back(c->BuildShape(e.pose));
        // The body sits on this object or a parent, so it is live when the collider is.
        const bool dynamic = body && !body->isKinematic && !body->markedForDestroy();
        c->proxy_ = static_cast<int>(proxies_.size());
        // Written field by field into its place: a whole proxy built apart and copied in waits
        // on its own narrow stores.
        Proxy& proxy = proxies_.emplace_back();
        proxy.box = shapes_.back().Bounds();
        proxy.body = body;
        proxy.collider = c;
        proxy.trigger = c->isTrigger;
        proxy.dynamic = dynamic;
        proxy.bodySlot = body ? body->slot_ : -1;
        proxy.inverseMass = dynamic ? InverseMass(*body) : 0.f;
        return true;
    });
    RebuildGrid();
    synced_ = true;
}

void PhysicsWorld::RebuildGrid() {
    grid_.Clear(settings.gridCellSize, proxies_.size());
    for (size_t i = 0; i < proxies_.size(); ++i)
        // A collider with a body is met by the ones after it from its own side (FindPairs).
        if (proxies_[i].collider)
            grid_.Insert(static_cast<int>(i), proxies_[i].box, proxies_[i].body != nullptr);
    gridStale_ = false;
}

void PhysicsWorld::EnsureGrid() {
    if (!synced_)
        SyncTransforms();
    else if (gridStale_)
        RebuildGrid();
}

}  // namespace Engine
