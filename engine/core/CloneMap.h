#pragma once
#include <unordered_map>

#include "engine/core/Ref.h"

namespace Engine {

class Object;

// Original -> copy for every game object and component of a cloned hierarchy. Handed to
// Component::OnCloned so a copy can point at its own hierarchy instead of the original's.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }

    // The copy of `original` when it belongs to the cloned hierarchy, else `original` itself
    // (a reference to something outside the hierarchy keeps pointing there).
    template <class T>
    T* Get(T* original) const {
        if (!original) return nullptr;
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    Ref<T> Get(const Ref<T>& original) const {
        return Ref<T>(Get(original.get()));
    }

    // The copy, or null when `original` was not part of the clone.
    template <class T>
    T* Find(const T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // field = Get(field), for raw pointers and Refs.
    template <class P>
    void Remap(P& field) const {
        field = Get(field);
    }

    size_t size() const { return map_.size(); }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace Engine
