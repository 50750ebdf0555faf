#pragma once
#include "engine/base/Math.h"
#include "engine/input/InputTypes.h"

namespace Engine {

// The current world's input for this frame (see InputState). Pointer 0 is the primary pointer:
// the mouse, or the first finger on a touch screen; it is also "mouse button 0". Every pointer
// that is down, or went up this frame, is a touch with its id as finger id.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Last known position of pointer 0 (kept after release and while hovering).
    static Vec2 mousePosition();

    static int touchCount();
    // In press order; an index out of range gives a touch with finger id -1.
    static Touch GetTouch(int index);

    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);

    // Raw events from the app or a test, between frames; they count from the next Tick.
    static void FeedPointerDown(int id, Vec2 position);
    static void FeedPointerMove(int id, Vec2 position);
    static void FeedPointerUp(int id, Vec2 position);
    static void FeedPointerCancel(int id);
    static void FeedKeyDown(Key key);
    static void FeedKeyUp(Key key);
    // The platform's back key: pressed and released (down one frame, up the next).
    static void FeedBackKey();
};

}  // namespace Engine
