#pragma once
// The "Instance set when created" of the meta screens, kept per world so a fresh world (a test, a
// new run) starts with none and a destroyed screen reads as null.
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Vexlore {

template <class T>
struct MetaInstance {
    Engine::Ref<T> live;

    static T* Get() {
        if (!Engine::World::HasCurrent()) return nullptr;
        return Engine::World::Current().Extension<MetaInstance<T>>().live.get();
    }
    static void Set(T* instance) { Engine::World::Current().Extension<MetaInstance<T>>().live = instance; }
    // Clears the slot only when it still names `instance`.
    static void Clear(T* instance) {
        if (!Engine::World::HasCurrent()) return;
        auto& slot = Engine::World::Current().Extension<MetaInstance<T>>().live;
        if (slot.get() == instance) slot.Reset();
    }
};

}  // namespace Vexlore
