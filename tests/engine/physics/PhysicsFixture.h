/*
 * Builds the scene that a physics test runs in and records what its colliders touch. The helpers
 * chain: each shape helper makes an object through Object and adds its collider, Unit puts a body
 * on a capsule, and Listen attaches a ContactLog. Time stands still until Step ticks the world,
 * and contacts then arrive as strings in one list shared by all the test's logs, so their order
 * across objects can be checked too.
 */
#pragma once
// A fresh world per test, helpers to place colliders, and a behaviour that logs its contacts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/PhysicsAll.h"
#include "engine/physics/PhysicsWorld.h"

namespace PhysicsTests {

using Events = std::vector<std::string>;

// Logs "<object>+<other object>" on enter and "<object>-<other object>" on exit.
class ContactLog : public Engine::Behaviour {
public:
    // The list is borrowed, not owned, so it has to outlive the component.
    ContactLog(Events* events) : events_(events) {}
    void OnTriggerEnter(Engine::Collider& other) override {
        events_->push_back(gameObject()->name + "+" + other.gameObject()->name);
        // Runs after the push, so whatever the hook sets off is logged behind the event that
        // caused it. An empty hook is skipped.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Engine::Collider& other) override {
        events_->push_back(gameObject()->name + "-" + other.gameObject()->name);
        if (onExit) onExit(other);
    }
    std::function<void(Engine::Collider&)> onEnter, onExit;

private:
    Events* events_;
};

class PhysicsTest : public ::testing::Test {
protected:
    Engine::WorldScope scope;
    Events events;

    Engine::World& world() { return scope.world(); }
    // One fixed step (the default 0.02 s) per call.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world().Tick(world().time().fixedDeltaTime);
    }

    Engine::GameObject* Object(const std::string& name, Engine::Vec3 pos,
                               Engine::Transform* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name, parent);
        // Set after parenting and through SetPosition, not SetLocalPosition, so pos is meant in
        // world space even under a parent.
        go->transform().SetPosition(pos);
        return go;
    }
    Engine::BoxCollider* Box(const std::string& name, Engine::Vec3 pos, Engine::Vec3 size = {1, 1, 1},
                             bool trigger = false, Engine::Transform* parent = nullptr) {
        auto* c = Object(name, pos, parent)->AddComponent<Engine::BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return c;
    }
    Engine::SphereCollider* Sphere(const std::string& name, Engine::Vec3 pos, float radius = 0.5f,
                                   bool trigger = false, Engine::Transform* parent = nullptr) {
        auto* c = Object(name, pos, parent)->AddComponent<Engine::SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    Engine::CapsuleCollider* Capsule(const std::string& name, Engine::Vec3 pos, float radius = 0.5f,
                                     float height = 2, bool trigger = false) {
        auto* c = Object(name, pos)->AddComponent<Engine::CapsuleCollider>();
        c->radius = radius;
        c->height = height;
        c->isTrigger = trigger;
        return c;
    }
    // A solid unit: upright capsule standing on y = 0 with a moving body.
    Engine::Rigidbody* Unit(const std::string& name, Engine::Vec3 pos, float radius = 0.5f) {
        // Height 2 with the centre raised by 1 spans y from 0 to 2 above pos, so pos is where the
        // feet are.
        auto* c = Capsule(name, pos, radius, 2);
        c->center = {0, 1, 0};
        return c->gameObject()->AddComponent<Engine::Rigidbody>();
    }
    ContactLog* Listen(Engine::Collider* c) { return c->gameObject()->AddComponent<ContactLog>(&events); }
};

}  // namespace PhysicsTests
