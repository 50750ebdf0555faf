#pragma once
#include <SDL.h>

#include <map>

#include "engine/base/Math.h"
#include "render/PointerRouter.h"

// Turns SDL's mouse, touch and key events into the engine's pointer and key feed: the mouse is
// pointer 0, fingers take the lowest free pointer ids, Escape (and the Android back key) is the
// back key. The router gives the platform's overlays (dialogs, the ad placeholder, the medium
// rectangle, the banner) the first look at every press and at the back key.
class SdlInput {
public:
    // Window size in SDL's units and the drawable size in pixels, for converting positions.
    void SetSizes(int windowW, int windowH, int pixelW, int pixelH);
    // True when the event was input (taken or swallowed).
    bool Handle(const SDL_Event& e);

    // A pixel position (origin bottom-left) as the game sees it, from a script or the mouse.
    void PointerDown(int id, Engine::Vec2 p);
    void PointerMove(int id, Engine::Vec2 p);
    void PointerUp(int id, Engine::Vec2 p);
    void Back();

private:
    Engine::Vec2 FromWindow(float x, float y) const;
    Engine::Vec2 FromNormalised(float x, float y) const;
    int FingerPointer(SDL_FingerID finger, bool create);

    int windowW_ = 1, windowH_ = 1, pixelW_ = 1, pixelH_ = 1;
    std::map<SDL_FingerID, int> fingers_;
    Render::PointerRouter router_;
};
