#pragma once
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/util/TypeName.h"

namespace Vexlore {

// Base of every manager: one live object of type T, found in the loaded scenes or made on first
// use and kept across scene changes. Once an instance of T has been destroyed, or the application
// has quit, Instance stays null for the rest of the run: managers torn down during quit must not
// be brought back by late callers.
//
// A run is one engine world. A fresh world (World::Reset, WorldScope) starts every singleton
// afresh, which is how tests begin clean.
//
// T overriding OnDestroy or OnApplicationQuit should call the Singleton<T> version first; the
// destructor marks the shutdown as well, so a forgotten call only delays it to the object's end.
template <class T>
class Singleton : public Engine::Behaviour {
public:
    // The instance, or null (with a warning) once T has shut down. Valid for this frame; keep a
    // Ref<T> to hold on to it longer.
    static T* Instance();
    // Whether Instance yields a live object. Reads Instance, so it creates the object when none
    // exists.
    static bool HasInstance() { return Instance() != nullptr; }
    // Whether T has shut down for this run (read without the warning Instance logs).
    static bool ShutDown() { return For(Engine::World::Current().id())._shuttingDown; }

protected:
    Singleton() : worldId_(Engine::World::Current().id()) {}
    Singleton(const Singleton& other) : Engine::Behaviour(other), worldId_(Engine::World::Current().id()) {}
    Singleton& operator=(const Singleton& other) {
        Engine::Behaviour::operator=(other);
        return *this;
    }
    ~Singleton() override { MarkShuttingDown(worldId_); }

    void OnDestroy() override { MarkShuttingDown(worldId_); }
    void OnApplicationQuit() override { MarkShuttingDown(worldId_); }

private:
    struct State {
        uint64_t world = 0;
        bool _shuttingDown = false;
        Engine::Ref<T> _instance;
        std::recursive_mutex _lock;  // recursive: T's Awake may read Instance while it is being made
    };

    // Never freed: objects destroyed during static teardown may still mark the shutdown.
    static State& Raw() {
        static State* state = new State();
        return *state;
    }
    // The state of the given world's run, started afresh when the world changed.
    static State& For(uint64_t world) {
        State& s = Raw();
        if (s.world != world) {
            s.world = world;
            s._shuttingDown = false;
            s._instance.Reset();
        }
        return s;
    }
    static void MarkShuttingDown(uint64_t world) { For(world)._shuttingDown = true; }

    uint64_t worldId_;
};

template <class T>
T* Singleton<T>::Instance() {
    State& s = For(Engine::World::Current().id());
    if (s._shuttingDown) {
        Engine::Log::Warning("[Singleton] Instance '" + TypeName<T>() +
                             "' already destroyed. Returning null.");
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(s._lock);
    if (!s._instance) {
        s._instance = Engine::FindObjectOfType<T>();
        if (!s._instance) {
            Engine::GameObject* go = Engine::GameObject::Create(TypeName<T>() + " (Singleton)");
            T* made = go->AddComponent<T>();
            // T's Awake may already have found and cached it; either way it is this one.
            if (!s._shuttingDown) s._instance = made;
            Engine::KeepAcrossScenes(go);
        }
    }
    return s._instance.get();
}

}  // namespace Vexlore
