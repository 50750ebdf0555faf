#pragma once
#include <SDL.h>

#include "apps/host/WindowInput.h"

// Turns SDL's mouse, touch and key events into the shared pointer feed: the mouse is pointer 0,
// fingers are fingers, Escape (and the Android back key) is the back key.
class SdlInput {
public:
    explicit SdlInput(WindowInput& router) : router_(router) {}
    // True when the event was input (taken or swallowed).
    bool Handle(const SDL_Event& e);

private:
    WindowInput& router_;
};
