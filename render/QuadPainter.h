#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "render/FontAtlas.h"
#include "render/QuadBatch.h"
#include "render/TextLayout.h"

namespace Render {

// Builds quads for the batch in a plane given by a matrix (local x right, y up, z 0): panels,
// circles, rings, icons and text blocks. The widget pass uses it with screen pixels, the scene
// pass with objects' transforms.
class QuadPainter {
public:
    QuadPainter(QuadBatch& batch, FontAtlas& font) : batch_(batch), font_(font) {}

    // A rectangle from min to max. `radius` is the corner radius (RoundedRect) or ring thickness
    // (Ellipse, 0 for a filled ellipse), in the same units.
    void Rect(const Engine::Mat4& m, Engine::Vec2 min, Engine::Vec2 max, Engine::Color c,
              QuadMode mode = QuadMode::Solid, float radius = 0);
    // The same with a colour from `bottom` to `top`; `ring` above 0 draws only an outline that
    // thick (RoundedRect and Ellipse).
    void Shaded(const Engine::Mat4& m, Engine::Vec2 min, Engine::Vec2 max, Engine::Color bottom,
                Engine::Color top, QuadMode mode, float radius, float ring = 0);
    // The part `polygon` (a fan in the unit square of the rectangle, as a filled image gives it)
    // of a rectangle with a shape.
    void Polygon(const Engine::Mat4& m, Engine::Vec2 min, Engine::Vec2 max,
                 const std::vector<Engine::Vec2>& polygon, Engine::Color c, QuadMode mode, float radius);
    // A cell of the picture atlas stretched over the rectangle.
    void Picture(const Engine::Mat4& m, int cell, Engine::Vec2 min, Engine::Vec2 max, Engine::Color c);
    // Only the part `from`..`to` of it (shares of the picture's width and height, from the
    // lower left), where it stands in the whole: a picture filling up.
    void PicturePart(const Engine::Mat4& m, int cell, Engine::Vec2 min, Engine::Vec2 max, Engine::Color c,
                     Engine::Vec2 from, Engine::Vec2 to);
    // One glyph of the font scaled to fit the rectangle, centred (icons).
    void Icon(const Engine::Mat4& m, char32_t codePoint, bool bold, Engine::Vec2 min, Engine::Vec2 max,
              Engine::Color c);
    // A laid-out text block whose top-left corner goes to `origin`. Glyph colours are multiplied
    // by `tint`; an outline colour with alpha draws a rim first.
    void Text(const Engine::Mat4& m, const TextBlock& block, Engine::Vec2 origin, Engine::Color tint,
              Engine::Color outline = {0, 0, 0, 0});
    // A dot facing the viewer: centre plus the view's right and up axes (unit length).
    void Dot(Engine::Vec3 centre, Engine::Vec3 right, Engine::Vec3 up, float size, Engine::Color c);
    // A strip through points, each with a width and colour, turned toward `eye`.
    void Strip(const std::vector<Engine::Vec3>& points, const std::vector<float>& widths,
               const std::vector<Engine::Color>& colors, Engine::Vec3 eye);

    FontAtlas& font() { return font_; }

private:
    QuadBatch& batch_;
    FontAtlas& font_;
};

Engine::Color Multiply(Engine::Color a, Engine::Color b);

}  // namespace Render
