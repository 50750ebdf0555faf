#include "engine/physics/PhysicsWorld.h"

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
PhysicsWorld::~PhysicsWorld() { handle_.reset(); }

PhysicsWorld& PhysicsWorld::Current() { return World::Current().Extension<PhysicsWorld>(); }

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
    if (c.proxy_ >= 0 && static_cast<size_t>(c.proxy_) < proxies_.size() && proxies_[static_cast<size_t>(c.proxy_)].collider == &c)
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

void PhysicsWorld::SyncTransforms() {
    proxies_.clear();
    proxies_.reserve(colliders_.size());
    for (Collider* c : colliders_) {
        c->proxy_ = -1;
        if (!c->isActive()) continue;
        Proxy p{c, c->attachedRigidbody(), c->WorldShape(), {}, c->isTrigger, false};
        p.box = p.shape.Bounds();
        p.dynamic = p.body && p.body->isSimulated();
        c->proxy_ = static_cast<int>(proxies_.size());
        proxies_.push_back(p);
    }
    RebuildGrid();
    synced_ = true;
}

void PhysicsWorld::RebuildGrid() {
    grid_.Clear(settings.gridCellSize, proxies_.size());
    for (size_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i].collider) grid_.Insert(static_cast<int>(i), proxies_[i].box);
}

}  // namespace Engine
