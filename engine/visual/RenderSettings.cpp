#include "engine/visual/RenderSettings.h"

#include "engine/core/World.h"

namespace Engine {

RenderSettings& RenderSettings::Current() {
    return World::Current().Extension<RenderSettings>();
}

RenderSettings& RenderSettings::Of(World& world) {
    return world.Extension<RenderSettings>();
}

void RenderSettings::SetSky(const Sky& s) {
    sky = s;
    fogColor = s.horizon;
    // A little of the sky's own tint in the shadows keeps a dusk level dusky.
    ambient = {0.30f + 0.25f * s.horizon.r, 0.30f + 0.25f * s.horizon.g, 0.30f + 0.25f * s.horizon.b, 1};
}

}  // namespace Engine
