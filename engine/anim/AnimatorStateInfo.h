#pragma once
#include <cmath>
#include <string>

namespace Engine {

// What an animator is playing. normalizedTime counts clip lengths since the state was entered:
// its whole part is the number of passes done, and it keeps growing past 1 while a non-looping
// clip holds its last frame.
struct AnimatorStateInfo {
    std::string name;
    std::string clip;
    float normalizedTime = 0;
    float length = 0;  // seconds of the clip
    bool loop = false;
    float speed = 0;  // animator speed × the state's speed × its speed parameter

    bool IsName(const std::string& state) const { return name == state; }
    // The point of the clip on show, 0..1: wraps for a looping clip, holds at 1 otherwise.
    float Phase() const {
        if (normalizedTime <= 0) return 0;
        if (!loop) return normalizedTime < 1 ? normalizedTime : 1;
        return normalizedTime - std::floor(normalizedTime);
    }
};

}  // namespace Engine
