#pragma once
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

// A list of callbacks a widget calls (a button's onClick, a slider's onValueChanged).
// Listeners added with AddListener belong to whoever added them: they are not copied when the
// widget's object is instantiated. Persistent listeners call a method of an object and are copied
// with the widget, pointed at the copy of their target when it is part of the same hierarchy
// (a template's button wired to a behaviour on the same template). Calls go out in the order the
// listeners were added; adding or removing during a call affects the next one.
template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : persistent_(other.persistent_) {}
    UiEvent& operator=(const UiEvent& other) {
        persistent_ = other.persistent_;
        runtime_.clear();
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Fn fn) {
        runtime_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(runtime_, [id](const Listener& l) { return l.id == id; });
    }
    // Removes the runtime listeners; persistent ones stay.
    void RemoveAllListeners() { runtime_.clear(); }

    template <class T>
    requires std::is_base_of_v<Object, T>
    void AddPersistentListener(T* target, void (T::*method)(Args...)) {
        persistent_.push_back({Ref<Object>(target), target, [method](Object* o, Args... a) {
                                   (static_cast<T*>(o)->*method)(std::forward<Args>(a)...);
                               }});
    }
    void RemoveAllPersistentListeners() { persistent_.clear(); }

    int listenerCount() const { return static_cast<int>(runtime_.size() + persistent_.size()); }

    void Invoke(Args... args) const {
        const auto persistent = persistent_;
        const auto runtime = runtime_;
        for (const auto& p : persistent)
            if (p.ref) p.call(p.raw, args...);
        for (const auto& l : runtime)
            if (l.fn) l.fn(args...);
    }

    // Called from the owning widget's OnCloned.
    void Remap(const CloneMap& map) {
        for (auto& p : persistent_) {
            if (!p.ref) continue;
            p.raw = map.Get(p.raw);
            p.ref = Ref<Object>(p.raw);
        }
    }

private:
    struct Listener {
        int id;
        Fn fn;
    };
    struct Persistent {
        Ref<Object> ref;
        Object* raw;
        std::function<void(Object*, Args...)> call;
    };
    std::vector<Listener> runtime_;
    std::vector<Persistent> persistent_;
    int nextId_ = 1;
};

}  // namespace Engine
