#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/visual/SpriteRenderer.h"

namespace Engine {

// A skin over a rounded shape, in canvas units: a soft drop shadow, a thin light border, a
// lighter top (gloss) and, for buttons, a darker lip under the face. Pressed, the face sinks
// onto the lip by the control's press depth; disabled, it is drawn flat and grey.
struct SpriteSkin {
    bool on = false;
    float shadow = 0;  // how far the shadow falls below
    float border = 0;  // border thickness
    Color borderColor{1, 1, 1, 0.25f};
    float lip = 0;           // depth of the lower edge
    float lipShade = 0.62f;  // the lip's colour: the face's times this
    float gloss = 0;         // 0..1: how much lighter the top edge than the bottom
    bool frameOnly = false;  // only the border, in the image's colour (a selection frame)
};

// How a named sprite looks when drawn: a shape, and a colour that multiplies the image's own
// (so a white image of "coin" is gold). Widgets name sprites (Image::sprite); the game has no
// image files, so content says here what each name is. Shared by every world.
struct SpriteLook {
    SpriteLook() = default;
    SpriteLook(SpriteShape s, Color c) : shape(s), color(c) {}

    SpriteShape shape = SpriteShape::Rounded();
    Color color{1, 1, 1, 1};
    SpriteSkin skin;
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
