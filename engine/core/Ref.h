#pragma once
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

// A weak handle to a game object or component. Reads as null once the object is destroyed;
// never dangles, even if it outlives the world. A plain value: copying it costs two words.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), life_(object ? object->lifeToken() : LifeToken()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.get()), life_(ptr_ ? other.life_ : LifeToken()) {}

    T* get() const { return life_.alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset() {
        ptr_ = nullptr;
        life_ = LifeToken();
    }

    // The object's token, for walks that ask for memory ahead of use (address()).
    LifeToken lifeToken() const { return life_; }

    // A destroyed object compares equal to null, like an empty handle.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    T* ptr_ = nullptr;
    LifeToken life_;  // the empty token lives for ever, and goes with a null pointer
};

}  // namespace Engine
