#pragma once
#include "engine/base/Math.h"

namespace Engine {

class World;

// Size of the current world's screen in pixels, origin bottom-left. The app sets it from its
// window, tests from their case; a new world starts as a portrait phone (1080 x 1920, 440 dpi).
class Screen {
public:
    static int width();
    static int height();
    static Vec2 size();
    static float dpi();
    // Sizes below one pixel are raised to one, so aspect ratios stay finite.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

// Per-world state behind Screen.
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 440;
};

}  // namespace Engine
