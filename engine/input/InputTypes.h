#pragma once
#include "engine/base/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One pointer that is down this frame, or went up this frame.
struct Touch {
    int fingerId = -1;
    Vec2 position{0, 0};       // pixels, origin bottom-left
    Vec2 deltaPosition{0, 0};  // moved since last frame (zero on the frame it began)
    Vec2 pressPosition{0, 0};  // where it went down
    TouchPhase phase = TouchPhase::Canceled;
};

// Keys the game reads. Escape is also the platform's back key.
enum class Key { Escape, Count };

// A pointer as the input stage leaves it for this frame.
struct PointerState {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    bool pressed = false;   // held at the end of this frame's input
    bool down = false;      // went down this frame
    bool up = false;        // went up (or was cancelled) this frame
    bool canceled = false;  // the platform took it away: no click, no drop
    long order = 0;         // press order, for the touch list

    TouchPhase phase() const;
};

}  // namespace Engine
