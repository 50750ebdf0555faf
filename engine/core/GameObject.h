#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class World;

// A named node of the scene graph: a transform plus components. Owned by the world; create with
// Create (scene object) or CreateTemplate (outside every scene), remove with Destroy.
class GameObject final : public Object {
    // What the passes and the physics read of every object comes first, right after the object's
    // own header, so that it shares a cache line with it.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool markedForDestroy_ = false;
    bool destroying_ = false;
    int slot_ = -1;  // index in the world's object list
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
    uint32_t componentsVersion_ = 0;                      // moves on when components_ changes

public:
    // A new active object at the root of the active scene (or the scene being built), or under
    // `parent` in the parent's scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // A template: kept outside every scene, so it is never active in the hierarchy, never
    // ticked and never found by type. Instantiate copies it into a scene.
    static GameObject* CreateTemplate(std::string name);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool CompareTag(const std::string& t) const { return tag == t; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    // Active itself, all parents active, and in a scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool markedForDestroy() const { return markedForDestroy_; }

    Transform& transform() const { return *transform_; }
    // The scene holding this object; null for templates.
    Scene* scene() const { return scene_; }
    World& world() const { return *world_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        static_assert(!std::is_same_v<T, Transform>, "every object already has a Transform");
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = made.get();
        if constexpr (std::is_copy_constructible_v<T>) made->cloner_ = &Component::CloneAs<T>;
        Attach(std::move(made));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its parents upward.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go;
             go = go->transform_->parent() ? go->transform_->parent()->gameObject() : nullptr) {
            if (!includeInactive && !go->activeInHierarchy_) continue;
            if (auto* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Moves on whenever a component is added to this object or taken off it: what is kept of
    // the list elsewhere is still right while this reads the same.
    uint32_t componentsVersion() const { return componentsVersion_; }

private:
    friend class World;
    friend class Transform;
    friend class Instantiator;
    friend class Scene;
    GameObject(World& world, std::string name);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    World* world_;
    Scene* scene_ = nullptr;
};

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace Engine
