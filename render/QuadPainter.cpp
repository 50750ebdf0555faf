/*
 * Turns shapes, pictures, glyphs and strips into four-corner quads and hands them to the shared
 * batch, which draws them in the order they were added. Flat shapes are laid out in a local plane
 * and moved into place by a matrix, while dots and strips are built directly from 3D points. The
 * mode in shape.w tells the shader how to read the other values, so each method fills only the
 * slots its mode needs. Invisible input is mostly dropped early and costs no vertices.
 */
#include "render/QuadPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/visual/PictureBook.h"

namespace Render {

using Engine::Color;
using Engine::Mat4;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

namespace {
// The 1 in w lets the matrix's translation take effect. The resulting w is dropped, so the matrix
// has to be affine, not a perspective projection.
Vec3 Apply(const Mat4& m, Vec2 p) {
    return Vec3(m * Engine::Vec4(p.x, p.y, 0, 1));
}
}  // namespace

void QuadPainter::Rect(const Mat4& m, Vec2 min, Vec2 max, Color c, QuadMode mode, float radius) {
    if (c.a <= 0 || max.x <= min.x || max.y <= min.y) return;
    // Corner positions are also passed relative to this centre, so the shader can measure distance
    // to the shape's edge whatever the matrix does. A rectangle from (2, 2) to (6, 4) has centre
    // (4, 3) and local corners from (-2, -1) to (2, 1).
    const Vec2 centre = (min + max) * 0.5f;
    const Vec4 shape((max - min) * 0.5f, radius, static_cast<float>(mode));
    const Vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    QuadVertex q[4];
    for (int i = 0; i < 4; ++i) q[i] = {Apply(m, corners[i]), {0, 0}, c, corners[i] - centre, shape, Vec4(0)};
    batch_.Add(q);
}

void QuadPainter::Shaded(const Mat4& m, Vec2 min, Vec2 max, Color bottom, Color top, QuadMode mode,
                         float radius, float ring) {
    // Skipped only when both ends are transparent: a fade from a visible colour to alpha 0 still
    // has to be drawn.
    if ((bottom.a <= 0 && top.a <= 0) || max.x <= min.x || max.y <= min.y) return;
    const Vec2 centre = (min + max) * 0.5f;
    // An ellipse takes its ring thickness in the radius slot.
    const bool ellipse = mode == QuadMode::Ellipse;
    const Vec4 shape((max - min) * 0.5f, ellipse ? ring : radius, static_cast<float>(mode));
    const Vec4 extra(0, ellipse ? 0 : ring, 0, 0);
    const Vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    const Color colors[4] = {bottom, bottom, top, top};
    QuadVertex q[4];
    for (int i = 0; i < 4; ++i)
        q[i] = {Apply(m, corners[i]), {0, 0}, colors[i], corners[i] - centre, shape, extra};
    batch_.Add(q);
}

// The local coordinates and half size stay those of the whole rectangle, so rounded corners or an
// ellipse keep their place while the polygon cuts a part out. The fan starts at the first point,
// so all of the outline has to be visible from there, as in a convex polygon.
void QuadPainter::Polygon(const Mat4& m, Vec2 min, Vec2 max, const std::vector<Vec2>& poly, Color c,
                          QuadMode mode, float radius) {
    if (c.a <= 0 || poly.size() < 3) return;
    const Vec2 centre = (min + max) * 0.5f, size = max - min;
    const Vec4 shape(size.x * 0.5f, size.y * 0.5f, radius, static_cast<float>(mode));
    auto corner = [&](Vec2 unit) {
        const Vec2 p = min + unit * size;
        return QuadVertex{Apply(m, p), {0, 0}, c, p - centre, shape, Vec4(0)};
    };
    // Each fan triangle as a quad whose last corner repeats the third.
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        // The batch draws corners 0, 1, 2 and 0, 2, 3; with the last two equal, the second
        // triangle has no area. Five points give three such quads.
        QuadVertex q[4] = {corner(poly[0]), corner(poly[i]), corner(poly[i + 1]), corner(poly[i + 1])};
        batch_.Add(q);
    }
}

void QuadPainter::Picture(const Mat4& m, int cell, Vec2 min, Vec2 max, Color c) {
    PicturePart(m, cell, min, max, c, {0, 0}, {1, 1});
}

void QuadPainter::PicturePart(const Mat4& m, int cell, Vec2 min, Vec2 max, Color c, Vec2 from, Vec2 to) {
    // Shares outside 0 to 1 are cut off first, so a fill of 1.2 draws the full picture, and a part
    // left without width or height is rejected below.
    from = glm::clamp(from, Vec2(0), Vec2(1));
    to = glm::clamp(to, Vec2(0), Vec2(1));
    if (c.a <= 0 || cell < 0 || max.x <= min.x || max.y <= min.y || to.x <= from.x || to.y <= from.y) return;
    const int grid = Engine::PictureBook::kGrid;
    const Engine::PictureRecipe* recipe = Engine::PictureBook::RecipeOfCell(cell);
    // A recipe may cover a square block of several cells, and then the last column and row move
    // out by the span. On a grid of 8, cell 10 with span 2 lies in column 2, row 1, and reaches to
    // column 4, row 3, less the inset. A cell without a recipe counts as one cell.
    const int span = recipe ? std::max(recipe->span, 1) : 1;
    // Half a texel in from the cell's edge, so neighbours never bleed in.
    const float inset = 0.5f / static_cast<float>(Engine::PictureBook::kCellPixels);
    const float cw = 1.0f / static_cast<float>(grid);
    const float fullU0 = (static_cast<float>(cell % grid) + inset) * cw,
                fullU1 = (static_cast<float>(cell % grid + span) - inset) * cw;
    // Cells are painted with their top row at the higher v.
    const float fullV0 = (static_cast<float>(cell / grid) + inset) * cw,
                fullV1 = (static_cast<float>(cell / grid + span) - inset) * cw;
    const float u0 = fullU0 + (fullU1 - fullU0) * from.x, u1 = fullU0 + (fullU1 - fullU0) * to.x;
    const float v0 = fullV0 + (fullV1 - fullV0) * from.y, v1 = fullV0 + (fullV1 - fullV0) * to.y;
    const Vec2 size = max - min;
    // The upper corner comes first because it needs the original min. For 0 to 100 with shares
    // 0.25 to 0.75 this gives 75 and then 25; in the other order the upper corner would land on
    // 100.
    max = min + size * to;
    min = min + size * from;
    const Vec2 centre = (min + max) * 0.5f;
    const Vec4 shape((max - min) * 0.5f, 0, static_cast<float>(QuadMode::Picture));
    const Vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    QuadVertex q[4];
    for (int i = 0; i < 4; ++i) q[i] = {Apply(m, corners[i]), uvs[i], c, corners[i] - centre, shape, Vec4(0)};
    batch_.Add(q);
}

void QuadPainter::Icon(const Mat4& m, char32_t cp, bool bold, Vec2 min, Vec2 max, Color c) {
    if (c.a <= 0 || !font_.loaded()) return;
    const Glyph& g = font_.Get(cp, bold);
    // A glyph without width in the atlas has nothing to draw.
    if (g.u1 <= g.u0) return;
    // Fit the glyph's inked box (without the distance-field margin) into the rectangle.
    const float pad = static_cast<float>(FontAtlas::kPadding);
    const Vec2 inkMin(g.x0 + pad, g.y0 + pad), inkMax(g.x1 - pad, g.y1 - pad);
    const Vec2 ink = glm::max(inkMax - inkMin, Vec2(1));
    // The smaller ratio keeps the proportions: ink of 20 by 40 in a square of 10 gets scale 0.25
    // and becomes 5 by 10. The margin is scaled along with it and may reach outside the rectangle.
    const float s = std::min((max.x - min.x) / ink.x, (max.y - min.y) / ink.y);
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 inkCentre = (inkMin + inkMax) * 0.5f;
    const Vec2 lo = centre + (Vec2(g.x0, g.y0) - inkCentre) * s;
    const Vec2 hi = centre + (Vec2(g.x1, g.y1) - inkCentre) * s;
    const Vec4 shape(0, 0, 0, static_cast<float>(QuadMode::Glyph));
    const Vec4 extra(0.5f, 0, 0, 0);
    // The lower corners take v1, since the glyph's v runs downward while local y runs up.
    QuadVertex q[4] = {
        {Apply(m, {lo.x, lo.y}), {g.u0, g.v1}, c, {0, 0}, shape, extra},
        {Apply(m, {hi.x, lo.y}), {g.u1, g.v1}, c, {0, 0}, shape, extra},
        {Apply(m, {hi.x, hi.y}), {g.u1, g.v0}, c, {0, 0}, shape, extra},
        {Apply(m, {lo.x, hi.y}), {g.u0, g.v0}, c, {0, 0}, shape, extra},
    };
    batch_.Add(q);
}

void QuadPainter::Text(const Mat4& m, const TextBlock& block, Vec2 origin, Color tint, Color outline) {
    const Vec4 shape(0, 0, 0, static_cast<float>(QuadMode::Glyph));
    auto emit = [&](const LaidGlyph& g, Color c, float edge) {
        const Vec2 lo = origin + g.min, hi = origin + g.max;
        const Vec4 extra(edge, 0, 0, 0);
        QuadVertex q[4] = {
            {Apply(m, {lo.x, lo.y}), {g.uvMin.x, g.uvMax.y}, c, {0, 0}, shape, extra},
            {Apply(m, {hi.x, lo.y}), {g.uvMax.x, g.uvMax.y}, c, {0, 0}, shape, extra},
            {Apply(m, {hi.x, hi.y}), {g.uvMax.x, g.uvMin.y}, c, {0, 0}, shape, extra},
            {Apply(m, {lo.x, hi.y}), {g.uvMin.x, g.uvMin.y}, c, {0, 0}, shape, extra},
        };
        batch_.Add(q);
    };
    // All rims go in before the first letter, so that the rim of one glyph can't cover its
    // neighbour. The rim's alpha is multiplied by the glyph's and the tint's, so it fades with the
    // text: 0.8 * 0.5 * 1 gives 0.4.
    if (outline.a > 0)
        for (const LaidGlyph& g : block.glyphs)
            emit(g, Color{outline.r, outline.g, outline.b, outline.a * g.color.a * tint.a}, 0.36f);
    for (const LaidGlyph& g : block.glyphs) {
        const Color c = Multiply(g.color, tint);
        if (c.a > 0) emit(g, c, 0.5f);
    }
}

void QuadPainter::Dot(Vec3 centre, Vec3 right, Vec3 up, float size, Color c) {
    if (c.a <= 0 || size <= 0) return;
    const float h = size * 0.5f;
    // The axes span the quad directly in world space, so they need unit length for the dot to
    // measure `size` across.
    const Vec3 r = right * h, u = up * h;
    const Vec4 shape(h, h, 0, static_cast<float>(QuadMode::SoftDot));
    QuadVertex q[4] = {
        {centre - r - u, {0, 0}, c, {-h, -h}, shape, Vec4(0)},
        {centre + r - u, {0, 0}, c, {h, -h}, shape, Vec4(0)},
        {centre + r + u, {0, 0}, c, {h, h}, shape, Vec4(0)},
        {centre - r + u, {0, 0}, c, {-h, h}, shape, Vec4(0)},
    };
    batch_.Add(q);
}

// Widths and colours are read by point index, so both need at least as many entries as there are
// points.
void QuadPainter::Strip(const std::vector<Vec3>& p, const std::vector<float>& widths,
                        const std::vector<Color>& colors, Vec3 eye) {
    if (p.size() < 2) return;
    auto side = [&](size_t i) {
        // The direction runs from the previous to the next point, or to the point itself at either
        // end. Neighbouring segments thus compute the same side at their shared point, and their
        // edges meet without a gap.
        const Vec3 dir = p[std::min(i + 1, p.size() - 1)] - p[i > 0 ? i - 1 : 0];
        Vec3 s = glm::cross(dir, eye - p[i]);
        const float len = glm::length(s);
        // Where points coincide or the strip heads straight for the eye there is no sideways
        // direction; the strip narrows to nothing there instead of dividing by zero.
        return len > 1e-6f ? s / len : Vec3(0);
    };
    const Vec4 shape(0, 0, 0, static_cast<float>(QuadMode::Solid));
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const Vec3 s0 = side(i) * widths[i] * 0.5f, s1 = side(i + 1) * widths[i + 1] * 0.5f;
        QuadVertex q[4] = {
            {p[i] - s0, {0, 0}, colors[i], {0, 0}, shape, Vec4(0)},
            {p[i + 1] - s1, {0, 0}, colors[i + 1], {0, 0}, shape, Vec4(0)},
            {p[i + 1] + s1, {0, 0}, colors[i + 1], {0, 0}, shape, Vec4(0)},
            {p[i] + s0, {0, 0}, colors[i], {0, 0}, shape, Vec4(0)},
        };
        batch_.Add(q);
    }
}

}  // namespace Render
