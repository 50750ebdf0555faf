#pragma once
#include <type_traits>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"

namespace Engine {

// Spawns copies of templates and takes them back for reuse. A despawned instance is made
// inactive and parked under a holder kept across scenes; the next Spawn of the same template
// wakes it again (OnEnable) instead of copying the template anew. State lives in the current world.
class TemplatePool {
public:
    // At a world position and rotation, under `parent` (null: the root of the active scene).
    // Local scale and active flag are the template's.
    static GameObject* Spawn(const GameObject& original, Vec3 position, Quat rotation,
                             Transform* parent = nullptr);
    // With the template's own position and rotation, relative to `parent`.
    static GameObject* Spawn(const GameObject& original, Transform* parent = nullptr);
    template <class T>
    requires std::is_base_of_v<Component, T>
    static T* Spawn(const T& original, Vec3 position, Quat rotation, Transform* parent = nullptr) {
        GameObject* go = Spawn(*original.gameObject(), position, rotation, parent);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Returns a spawned instance to its pool. An object the pool did not spawn is destroyed.
    static void Despawn(GameObject* instance);
    static void Despawn(Component* instanceComponent);
    // Despawn(&instance) and then Spawn(original, position, rotation, parent), with the same result
    // (the copy given back last is the one taken), but a spawned copy of `original` that the pool
    // would keep goes straight to its new parent instead of by way of the pool's holder. The way
    // to reuse a copy that is still showing, as an effect at its cap does.
    static GameObject* Respawn(GameObject& instance, const GameObject& original, Vec3 position, Quat rotation,
                               Transform* parent);

    // At most `count` copies of each template wait for reuse (below 0: no bound, the default); a
    // copy given back beyond that is destroyed, so a rare crowd does not stay parked for good.
    static void SetIdleLimit(int count);
    // The same for the copies of one template, over the bound for all (below 0: no bound): what
    // comes and goes all through a fight, like a hit's blast, keeps its high-water mark.
    static void SetIdleLimit(const GameObject& original, int count);
    static int IdleLimit();

    // Whether the pool spawned this object and has not taken it back.
    static bool IsSpawned(const GameObject* instance);
    // Instances of the template waiting for reuse.
    static int DespawnedCount(const GameObject& original);
    // Copies made of the template so far (spawned or waiting).
    static int InstanceCount(const GameObject& original);
};

}  // namespace Engine
