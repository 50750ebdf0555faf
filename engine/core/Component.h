#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

class CloneMap;
class GameObject;
class Transform;

// Something attached to a game object. Components are copied by value when their object is
// instantiated; the copy constructor of this base copies none of the runtime state (owner,
// lifecycle flags), so derived types can use their default copy.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    Component& operator=(const Component&) { return *this; }
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const { return *transform_; }

    // Called on the copy once the whole hierarchy has been copied, before Awake. Override it to
    // point references into the original's hierarchy at their copies: map.Remap(target).
    virtual void OnCloned(const CloneMap&) {}
    // Called on a component that is not a behaviour when its object becomes active in the
    // hierarchy (behaviours have OnEnable); systems that keep lists of what is active use it.
    virtual void OnActivatedInHierarchy() {}

    // Shortcuts to the owner's lookups.
    template <class T>
    T* GetComponent() const;

    bool markedForDestroy() const { return markedForDestroy_; }

private:
    friend class GameObject;
    friend class World;
    friend class Instantiator;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& c) {
        return std::make_unique<T>(static_cast<const T&>(c));
    }

    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, kept here to save a load on every read
    Cloner cloner_ = nullptr;
    bool markedForDestroy_ = false;
    bool destroying_ = false;
    bool isBehaviour_ = false;  // set by the world when it registers a behaviour
};

}  // namespace Engine
