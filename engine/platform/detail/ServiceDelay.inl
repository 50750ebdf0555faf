#pragma once
#include <exception>
#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace Engine::Detail {

template <typename F, typename... Args>
void Notify(const F& callback, Args&&... args) {
    if (!callback) return;
    auto copy = callback;  // the callback may replace itself while it runs
    try {
        copy(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        Log::Error(std::string("Service callback failed: ") + e.what());
    } catch (...) {
        Log::Error("Service callback failed with an unknown exception");
    }
}

}  // namespace Engine::Detail
