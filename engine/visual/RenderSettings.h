#pragma once
#include <string>

#include "engine/base/Math.h"

namespace Engine {

class World;

// A sky: a vertical gradient behind everything. The game keeps one per sky kind and sets the
// world's sky when a level starts.
struct Sky {
    std::string name;
    Color top{0.32f, 0.56f, 0.92f, 1};
    Color horizon{0.72f, 0.86f, 0.98f, 1};
    Color bottom{0.55f, 0.70f, 0.85f, 1};
};

// Lighting and sky of one world (World::Extension<RenderSettings>()): what the renderer clears
// to and lights with. Scenes set it; drawing only reads it.
struct RenderSettings {
    Sky sky;
    Color ambient{0.45f, 0.47f, 0.52f, 1};
    // The sun: direction the light travels, in world space (it need not be normalised).
    Vec3 lightDirection{-0.35f, -1.0f, 0.55f};
    Color lightColor{1, 0.97f, 0.92f, 1};
    float lightIntensity = 0.85f;
    bool fog = false;
    Color fogColor{0.72f, 0.86f, 0.98f, 1};
    float fogStart = 40;
    float fogEnd = 120;

    // The current world's settings (made on first use).
    static RenderSettings& Current();
    static RenderSettings& Of(World& world);
    // Sets the sky and matches fog and ambient light to it.
    void SetSky(const Sky& s);
};

}  // namespace Engine
