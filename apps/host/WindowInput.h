#pragma once
#include <cstdint>
#include <map>

#include "engine/base/Math.h"
#include "render/PointerRouter.h"

// A window's pointers and back key as every app reports them, whatever reports the events (SDL on
// the desktop, the browser on the web). Positions come in the window's own units with the origin
// top-left, as windows and pages report them, and go on as drawable pixels with the origin
// bottom-left; fingers take the lowest free pointer ids. Everything then passes through the
// overlays' router, which lets dialogs and ads answer first.
class WindowInput {
public:
    // Window size in its own units and the drawable size in pixels.
    void SetSizes(int windowW, int windowH, int pixelW, int pixelH);
    int pixelWidth() const { return pixelW_; }
    int pixelHeight() const { return pixelH_; }

    // A window position (origin top-left) in drawable pixels (origin bottom-left).
    Engine::Vec2 FromWindow(float x, float y) const;
    // A position as a share of the window (0..1 from the top-left) in drawable pixels.
    Engine::Vec2 FromNormalised(float x, float y) const;

    // Fingers by the platform's own ids, positions in drawable pixels.
    void FingerDown(int64_t finger, Engine::Vec2 pixel);
    void FingerMove(int64_t finger, Engine::Vec2 pixel);
    void FingerUp(int64_t finger, Engine::Vec2 pixel);
    // A finger the platform took back (a system gesture): the game hears a cancel, not a release.
    void FingerCancel(int64_t finger);
    // The pointer id a finger holds, or -1.
    int PointerOf(int64_t finger) const;

    // A pixel position as the game sees it, from a script or the mouse.
    void PointerDown(int id, Engine::Vec2 pixel) { router_.Down(id, pixel); }
    void PointerMove(int id, Engine::Vec2 pixel) { router_.Move(id, pixel); }
    void PointerUp(int id, Engine::Vec2 pixel) { router_.Up(id, pixel); }
    void Back() { router_.Back(); }

private:
    int windowW_ = 1, windowH_ = 1, pixelW_ = 1, pixelH_ = 1;
    std::map<int64_t, int> fingers_;
    Render::PointerRouter router_;
};
