#pragma once
#include <any>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/Object.h"

namespace Vexlore {

// What an announcement carries; empty when nothing is passed.
using EventData = std::any;

// A subscriber of the event bus: a method of an object, or a free function. Two handlers are
// equal when they name the same object and the same method, however often they are built, so
// Unsubscribe(type, {this, &Foo::OnCoins}) undoes Subscribe(type, {this, &Foo::OnCoins}).
// A handler on an engine object (a behaviour, say) goes quiet once that object is destroyed.
class EventHandler {
public:
    using Callback = std::function<void(const EventData&)>;

    template <class T, class C>
    requires std::is_base_of_v<C, T> EventHandler(T* target, void (C::*method)(const EventData&))
        : EventHandler(target, MethodKey(method),
                       [self = static_cast<C*>(target), method](const EventData& d) { (self->*method)(d); }) {
    }
    template <class T, class C>
    requires std::is_base_of_v<C, T> EventHandler(T* target, void (C::*method)())
        : EventHandler(target, MethodKey(method),
                       [self = static_cast<C*>(target), method](const EventData&) { (self->*method)(); }) {}
    EventHandler(void (*function)(const EventData&))
        : target_(nullptr), kind_(typeid(function)), key_(Bytes(function)), call_(function) {}
    EventHandler(void (*function)())
        : target_(nullptr),
          kind_(typeid(function)),
          key_(Bytes(function)),
          call_([function](const EventData&) { function(); }) {}

    // A callable with an explicit identity: handlers with the same owner and key are equal. For
    // lambdas, which have no method to compare. An engine owner silences it once destroyed.
    template <class Owner>
    static EventHandler Keyed(Owner* owner, std::string key, Callback callback) {
        return EventHandler(owner, Key{typeid(Key), std::move(key)}, std::move(callback));
    }

    bool operator==(const EventHandler& other) const {
        return target_ == other.target_ && kind_ == other.kind_ && key_ == other.key_;
    }

    // False once the engine object it calls into has been destroyed.
    bool IsAlive() const { return life_.alive(); }
    const void* target() const { return target_; }

    // Calls the handler unless its object is gone.
    void Invoke(const EventData& data) const {
        if (IsAlive()) call_(data);
    }

private:
    struct Key {
        std::type_index kind;
        std::string bytes;
    };

    template <class P>
    static std::string Bytes(const P& pointer) {
        static_assert(std::is_trivially_copyable_v<P>);
        std::string bytes(sizeof(P), '\0');
        std::memcpy(bytes.data(), &pointer, sizeof(P));
        return bytes;
    }
    template <class M>
    static Key MethodKey(M method) {
        return Key{typeid(M), Bytes(method)};
    }

    // The whole object's address, whichever base the caller's pointer is typed as.
    template <class T>
    static const void* Identity(T* target) {
        if constexpr (std::is_polymorphic_v<T>)
            return target ? dynamic_cast<const void*>(target) : nullptr;
        else
            return static_cast<const void*>(target);
    }

    template <class T>
    EventHandler(T* target, Key key, Callback call)
        : target_(Identity(target)), kind_(key.kind), key_(std::move(key.bytes)), call_(std::move(call)) {
        if constexpr (std::is_base_of_v<Engine::Object, T>)
            if (target) life_ = target->lifeToken();
    }

    const void* target_;
    std::type_index kind_;
    std::string key_;
    Callback call_;
    Engine::LifeToken life_;  // empty (always alive) without an engine object
};

}  // namespace Vexlore
