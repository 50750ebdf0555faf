#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

// A weak handle to a game object or component. Reads as null once the object is destroyed;
// never dangles, even if it outlives the world.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), life_(object ? object->lifeToken() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.get()), life_(other.get() ? other.get()->lifeToken() : nullptr) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // A destroyed object compares equal to null, like an empty handle.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<const LifeToken> life_;
};

}  // namespace Engine
