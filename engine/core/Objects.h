#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

// Marks for destruction at the end of the frame (OnDisable, then OnDestroy; children too).
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys at once. Not from inside the object's own callbacks or routines.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

// Deep copy of a hierarchy (template or live object). The copy's root is named
// original.name + "(Clone)"; it keeps the original's local pose under `parent` (or the root of
// the active scene). Awake/OnEnable run after every component is copied and OnCloned ran.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);
// Copies the component's whole object and returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Vec3 position, Quat rotation,
                                                        Transform* parent = nullptr);

// Moves the object's hierarchy (from its root) to the persistent scene.
void KeepAcrossScenes(GameObject* object);

// First component of type T in the loaded scenes (load order, then hierarchy order).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    World::Current().ForEachSceneObject(includeInactive, [&](GameObject& go) {
        found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    World::Current().ForEachSceneObject(includeInactive, [&](GameObject& go) {
        for (const auto& c : go.components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return true;
    });
    return out;
}

namespace detail {
// The clone itself; fills `map` (original -> copy) when given.
GameObject* Clone(const GameObject& original, Transform* parent, const Vec3* position, const Quat* rotation,
                  CloneMap* map);
}  // namespace detail

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent) {
    CloneMap map;
    detail::Clone(*original.gameObject(), parent, nullptr, nullptr, &map);
    return map.Find(&original);
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Vec3 position, Quat rotation,
                                                        Transform* parent) {
    CloneMap map;
    detail::Clone(*original.gameObject(), parent, &position, &rotation, &map);
    return map.Find(&original);
}

}  // namespace Engine
