#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "engine/base/Prefetch.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The body a collider on `own` moves with: the nearest one on its object or a parent.
Rigidbody* FindBody(const Transform& own) {
    for (const Transform* t = &own; t; t = t->parent())
        for (const auto& comp : t->gameObject()->components())
            // Rigidbody is final: its type_info is the only one to compare with.
            if (&typeid(*comp) == &typeid(Rigidbody)) return static_cast<Rigidbody*>(comp.get());
    return nullptr;
}
}  // namespace

float PhysicsWorld::InverseMass(const Rigidbody& b) {
    return b.mass > 0 && std::isfinite(b.mass) ? 1.0f / b.mass : 1.0f;
}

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
    return BringUp<true>(e);
}

template <bool live>
bool PhysicsWorld::BringUp(ColliderEntry& e) {
    // Comparing stamps is cheaper than composing the pose and looking for the body again.
    const Transform& own = *e.transform;
    uint64_t parentsChanged = 0, reparented = own.reparentedAt();
    bool oneParent = true;
    for (const Transform* t = own.parent(); t; t = t->parent()) {
        if (live && t->gameObject()->markedForDestroy()) return false;
        parentsChanged = std::max(parentsChanged, t->changedAt());
        reparented = std::max(reparented, t->reparentedAt());
        oneParent = t == own.parent();
    }
    const bool sameParents = e.poseKnown && reparented <= e.poseAt;
    const bool bodyKnown = sameParents && e.bodiesAt == bodyEpoch_;
    if (bodyKnown && std::max(own.changedAt(), parentsChanged) <= e.poseAt) return true;
    // The same parents, standing as they were, and the same own turn and scale: only the origin
    // moved, and it is composed exactly as the whole walk composes it.
    const bool sameBasis = sameParents && oneParent && parentsChanged <= e.poseAt &&
                           SameBits(own.localRotation(), e.rotation) && SameBits(own.localScale(), e.scale);
    // Stamped before the walk: a change after it is newer than the cache.
    e.poseAt = Transform::changeClock();
    if (!bodyKnown) {
        e.body = FindBody(own);
        e.bodySlot = e.body ? e.body->slot_ : -1;
    }
    e.bodiesAt = bodyEpoch_;
    if (sameBasis) {
        const Vec3 origin = e.zero + own.localPosition();
        e.pose.origin = own.parent() ? e.parentBasis * origin + own.parent()->localPosition() : origin;
    } else {
        e.pose = PhysicsDetail::WorldPose(own, e.zero, e.parentBasis);
        e.rotation = own.localRotation();
        e.scale = own.localScale();
        e.basisAt = ++basisSerial_;
    }
    e.poseKnown = true;
    return true;
}

const PhysicsDetail::WorldShape* PhysicsWorld::syncedShape(const Collider& c) const {
    const size_t i = static_cast<size_t>(c.proxy_);
    return c.proxy_ >= 0 && i < shapes_.size() && proxies_[i].collider == &c ? &shapes_[i] : nullptr;
}

PhysicsDetail::WorldShape PhysicsWorld::ShapeOf(const Collider& c, const PhysicsDetail::ShapeInputs& inputs) {
    ColliderEntry& e = colliders_[static_cast<size_t>(c.slot_)];
    Attached(e, c);
    BringUp<false>(e);
    KeepFrame(e, inputs);
    return PhysicsDetail::Place(e.frame, e.pose.origin);
}

void PhysicsWorld::KeepFrame(ColliderEntry& e, const PhysicsDetail::ShapeInputs& inputs) {
    if (e.frameAt == e.basisAt && SameBits(inputs, e.inputs)) return;
    e.frame = e.collider->Frame(e.pose.basis);
    e.inputs = inputs;
    e.frameAt = e.basisAt;
}

void PhysicsWorld::PrefetchCollider(size_t slot) const {
    // The entries are read in order; what they point to is scattered, and each is asked for
    // straight from the entry so that the loads do not wait on one another.
    if (slot + kPrefetchFar >= colliders_.size()) return;
    const ColliderEntry& ahead = colliders_[slot + kPrefetchFar];
    // Its flags, and the shape's own values, which the collider kinds keep after the collider's
    // fields (the kept query shape lies between them and is not read here).
    Prefetch(ahead.collider, sizeof(Component) + 24);
    Prefetch(reinterpret_cast<const char*>(ahead.collider) + sizeof(Collider),
             sizeof(PhysicsDetail::ShapeInputs));
    if (!ahead.object) return;
    Prefetch(ahead.object, 40);
    ahead.transform->PrefetchPose();
    if (ahead.body && freshBodiesAt_ == 0) Prefetch(ahead.body, sizeof(Rigidbody));
}

void PhysicsWorld::SyncTransforms() {
    // The lists keep their places from the last sync, so a shape and a proxy are written once
    // into a place already made instead of made blank and written again; `n` counts this sync's.
    size_t n = 0;
    awakeColliders_.ForEach([&](size_t slot) {
        PrefetchCollider(slot);
        Collider* c = colliders_[slot].collider;
        c->proxy_ = -1;
        if (!Inspect(slot)) return MayComeAlive(*c);
        ColliderEntry& e = colliders_[slot];
        Rigidbody* body = e.body;
        KeepFrame(e, c->Inputs());
        if (n == shapes_.size()) {
            shapes_.emplace_back();
            proxies_.emplace_back();
        }
        PhysicsDetail::WorldShape& shape = shapes_[n];
        PhysicsDetail::Place(e.frame, e.pose.origin, shape);
        // The body sits on this object or a parent, so it is live when the collider is.
        bool dynamic = false;
        float inverseMass = 0;
        if (body) {
            const BodyEntry& b = bodies_[static_cast<size_t>(e.bodySlot)];
            if (freshBodiesAt_ != 0 && b.steppedAt == freshBodiesAt_) {
                dynamic = b.dynamic;
                inverseMass = b.inverseMass;
            } else {
                dynamic = !body->isKinematic && !body->markedForDestroy();
                inverseMass = dynamic ? InverseMass(*body) : 0.f;
            }
        }
        c->proxy_ = static_cast<int>(n);
        // Every field written in its place: a whole proxy built apart and copied in waits on its
        // own narrow stores.
        Proxy& proxy = proxies_[n];
        proxy.box = shape.Bounds();
        proxy.body = body;
        proxy.collider = c;
        proxy.serial = c->serial_;
        proxy.enableEpoch = c->enableEpoch_;
        proxy.trigger = c->isTrigger;
        proxy.dynamic = dynamic;
        proxy.bodySlot = body ? e.bodySlot : -1;
        proxy.inverseMass = inverseMass;
        ++n;
        return true;
    });
    shapes_.resize(n);
    proxies_.resize(n);
    // Anything may change a body before the next sync.
    freshBodiesAt_ = 0;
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
