#pragma once
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/visual/Visual.h"

namespace Engine {

// What a flat picture is, since the game has no image files: a filled shape, a glyph of the
// game's font used as an icon, or a cell of the picture atlas the renderer paints (PictureBook).
struct SpriteShape {
    enum class Kind { Rect, RoundedRect, Circle, Ring, Glyph, Picture };
    Kind kind = Kind::Rect;
    float cornerRadius = 0.15f;  // RoundedRect: fraction of the shorter side; Ring: thickness
    char32_t glyph = 0;          // Glyph: the code point drawn
    bool bold = false;           // Glyph: from the bold face
    int picture = -1;            // Picture: the atlas cell

    static SpriteShape Rounded(float radius = 0.15f) { return {Kind::RoundedRect, radius, 0, false, -1}; }
    static SpriteShape Icon(char32_t codePoint, bool bold = false) {
        return {Kind::Glyph, 0, codePoint, bold, -1};
    }
    static SpriteShape Picture(int cell) { return {Kind::Picture, 0, 0, false, cell}; }
};

// A flat picture in the world: a `size` quad in the object's xy plane, facing −z, unlit, drawn in
// the see-through pass by `sortingOrder`. `faceCamera` turns it toward the camera (markers).
class SpriteRenderer : public Visual {
public:
    SpriteRenderer() : Visual(VisualKind::Sprite) {}
    SpriteRenderer(SpriteShape s, Color c, Vec2 sz = {1, 1})
        : Visual(VisualKind::Sprite), shape(s), color(c), size(sz) {}

    SpriteShape shape;
    Color color{1, 1, 1, 1};
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};  // 0..1 across the quad; the object's origin sits here
    bool flipX = false;
    bool faceCamera = false;
};

}  // namespace Engine
