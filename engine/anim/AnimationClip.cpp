/*
 * Keeps a clip's events sorted by time as they are added, and counts them by function name.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace Engine {

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
    // Finds the first event strictly later than the new one: with 0.2, 0.5 and 0.9 present,
    // another 0.5 goes in just before 0.9.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    return AddEvent(std::move(e));
}

int AnimationClip::CountEvents(const std::string& functionName) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AnimationEvent& e) {
        return e.functionName == functionName;
    }));
}

}  // namespace Engine
