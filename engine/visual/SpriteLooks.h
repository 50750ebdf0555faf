#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/visual/SpriteRenderer.h"

namespace Engine {

// How a named sprite looks when drawn: a shape, and a colour that multiplies the image's own
// (so a white image of "coin" is gold). Widgets name sprites (Image::sprite); the game has no
// image files, so content says here what each name is. Shared by every world.
struct SpriteLook {
    SpriteShape shape = SpriteShape::Rounded();
    Color color{1, 1, 1, 1};
};

class SpriteLooks {
public:
    static void Register(const std::string& name, SpriteLook look);
    // The registered look; else a look spelled in the name itself: "rect", "circle", "ring",
    // "rounded" or "rounded:0.3" (corner radius as a share of the shorter side), "glyph:★" or
    // "glyph:U+2605" (add "bold:" after "glyph:" for the bold face). An empty name is a plain
    // rectangle; any other unknown name a softly rounded panel.
    static SpriteLook Find(const std::string& name);
    static bool IsRegistered(const std::string& name);
    static void Clear();
};

}  // namespace Engine
