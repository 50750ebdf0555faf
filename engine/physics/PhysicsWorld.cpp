#include "engine/physics/PhysicsWorld.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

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
    colliders_.push_back(&c);
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.slot_ < 0) return;
    const size_t slot = static_cast<size_t>(c.slot_);
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = c.slot_;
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
    bodies_.push_back(&b);
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (b.slot_ < 0) return;
    const size_t slot = static_cast<size_t>(b.slot_);
    bodies_[slot] = bodies_.back();
    bodies_[slot]->slot_ = b.slot_;
    bodies_.pop_back();
    b.slot_ = -1;
    // Synced shapes may still name the body; only a step reads that, and it syncs first.
}

bool PhysicsWorld::Inspect(const Collider& c, Rigidbody*& body, PhysicsDetail::Pose& pose) {
    body = nullptr;
    pose = PhysicsDetail::Pose{};
    const GameObject* go = c.gameObject();
    if (!c.enabled() || c.markedForDestroy() || !go || !go->activeInHierarchy()) return false;
    for (const Transform* t = &go->transform(); t; t = t->parent()) {
        const GameObject* at = t->gameObject();
        if (at->markedForDestroy()) return false;
        if (!body)
            for (const auto& comp : at->components())
                // Rigidbody is final: its type_info is the only one to compare with.
                if (&typeid(*comp) == &typeid(Rigidbody)) {
                    body = static_cast<Rigidbody*>(comp.get());
                    break;
                }
        PhysicsDetail::ApplyLocal(pose, *t);
    }
    return true;
}

void PhysicsWorld::SyncTransforms() {
    proxies_.clear();
    shapes_.clear();
    proxies_.reserve(colliders_.size());
    shapes_.reserve(colliders_.size());
    for (Collider* c : colliders_) {
        c->proxy_ = -1;
        Rigidbody* body;
        PhysicsDetail::Pose pose;
        if (!Inspect(*c, body, pose)) continue;
        shapes_.push_back(c->BuildShape(pose));
        // The body sits on this object or a parent, so it is live when the collider is.
        const bool dynamic = body && !body->isKinematic && !body->markedForDestroy();
        c->proxy_ = static_cast<int>(proxies_.size());
        proxies_.push_back(Proxy{shapes_.back().Bounds(), body, c, c->isTrigger, dynamic});
    }
    RebuildGrid();
    synced_ = true;
}

void PhysicsWorld::RebuildGrid() {
    grid_.Clear(settings.gridCellSize, proxies_.size());
    for (size_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i].collider) grid_.Insert(static_cast<int>(i), proxies_[i].box);
    gridStale_ = false;
}

void PhysicsWorld::EnsureGrid() {
    if (!synced_)
        SyncTransforms();
    else if (gridStale_)
        RebuildGrid();
}

}  // namespace Engine
