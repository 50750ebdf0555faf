#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace Engine {

// One clip of designer data: a name, a length and the events marked on it. There are no poses;
// whoever draws reads the state name and the normalized time.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, bool loops = false)
        : name(std::move(clipName)), length(clipLength), loop(loops) {}

    std::string name;
    float length = 1;  // seconds; 0 or less is a clip that is over as soon as it starts
    bool loop = false;

    // Events stay in time order; events at the same time keep the order they were added in.
    // A time outside the clip fires at the nearer end.
    AnimationClip& AddEvent(AnimationEvent event);
    AnimationClip& AddEvent(float time, std::string functionName);
    const std::vector<AnimationEvent>& events() const { return events_; }
    int CountEvents(const std::string& functionName) const;

private:
    std::vector<AnimationEvent> events_;
};

}  // namespace Engine
