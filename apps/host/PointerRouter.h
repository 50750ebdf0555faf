#pragma once
#include <cstdint>
#include <map>
#include <set>

#include "engine/base/Math.h"

// The engine's pointer and back-key feed as every app gives it, whatever reports the events (SDL
// on the desktop, the browser on the web). Positions come in the window's own units with the
// origin top-left, as windows and pages report them, and reach the game as drawable pixels with
// the origin bottom-left. Fingers take the lowest free pointer ids. Presses that land on the
// platform's overlays (the ad placeholder, the medium rectangle, the banner) answer them instead
// and never reach the game, nor do that pointer's moves and release.
class PointerRouter {
public:
    // Window size in its own units and the drawable size in pixels.
    void SetSizes(int windowW, int windowH, int pixelW, int pixelH);
    int pixelWidth() const { return pixelW_; }
    int pixelHeight() const { return pixelH_; }

    // A window position (origin top-left) in drawable pixels (origin bottom-left).
    Engine::Vec2 FromWindow(float x, float y) const;
    // A position as a share of the window (0..1 from the top-left) in drawable pixels.
    Engine::Vec2 FromNormalised(float x, float y) const;

    // Fingers by the platform's own ids.
    void FingerDown(int64_t finger, Engine::Vec2 pixel);
    void FingerMove(int64_t finger, Engine::Vec2 pixel);
    void FingerUp(int64_t finger, Engine::Vec2 pixel);
    // A finger the platform took back (a system gesture): the game hears a cancel, not a release.
    void FingerCancel(int64_t finger);

    // A pixel position as the game sees it, from a script or the mouse.
    void PointerDown(int id, Engine::Vec2 pixel);
    void PointerMove(int id, Engine::Vec2 pixel);
    void PointerUp(int id, Engine::Vec2 pixel);
    void Back();

    // The pointer id a finger holds, or -1.
    int PointerOf(int64_t finger) const;

private:
    int windowW_ = 1, windowH_ = 1, pixelW_ = 1, pixelH_ = 1;
    std::map<int64_t, int> fingers_;
    // Pointers whose press an overlay took.
    std::set<int> swallowed_;
};
