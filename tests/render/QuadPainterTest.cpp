/*
 * Reads back the vertices that the painter queues for shapes, icons, text, sprites, particles and
 * pictures. A test paints into the fixture's batch, looks at pending(), and calls Discard before
 * painting the next case, since quads pile up until then. A quad is four vertices, with 0 and 2 at
 * opposite corners, so those two give its place and size. Scene components go through
 * PaintSeeThrough, which also needs the camera axes; the flat shapes take a matrix directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/ui/ImageFill.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"
#include "render/QuadPainter.h"
#include "render/SceneDrawing.h"

// What the painter hands to the batch, read back without a GL context (nothing is drawn).
namespace {

using namespace Engine;
using Render::QuadMode;

// Begins inside out so that the first vertex sets both corners; for an empty list lo stays above
// hi.
struct Bounds {
    Vec3 lo{1e9f}, hi{-1e9f};
};
Bounds Of(const std::vector<Render::QuadVertex>& v) {
    Bounds b;
    for (const auto& q : v) {
        b.lo = glm::min(b.lo, q.pos);
        b.hi = glm::max(b.hi, q.pos);
    }
    return b;
}

class QuadPainterTest : public ::testing::Test {
protected:
    static Render::FontAtlas& Font() {
        // Loaded once and shared by the tests that follow; the result is kept as well, so a failed
        // load is reported on each use and not just the first.
        static Render::FontAtlas f;
        static bool ok = f.LoadDefault();
        EXPECT_TRUE(ok);
        return f;
    }
    // Must stay above the painter, which is built from it: members are initialised in the order
    // they are declared.
    Render::QuadBatch batch;
    Render::QuadPainter painter{batch, Font()};
    // A camera at the origin looking along +z.
    Render::ViewAxes axes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -10}, Quat(1, 0, 0, 0)};
    WorldScope scope;
    // This body runs before the members are destroyed, so quads a test left pending are dropped
    // before the batch itself goes.
    ~QuadPainterTest() override { batch.Discard(); }
};

TEST_F(QuadPainterTest, RectCornersCarryTheirShape) {
    const Mat4 m = glm::translate(Mat4(1), Vec3(100, 50, 0));
    painter.Rect(m, {0, 0}, {40, 20}, {1, 0, 0, 1}, QuadMode::RoundedRect, 5);
    const auto& v = batch.pending();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].pos, Vec3(100, 50, 0));
    EXPECT_EQ(v[2].pos, Vec3(140, 70, 0));
    EXPECT_EQ(v[0].local, Vec2(-20, -10));  // relative to the centre, for the shape's distance field
    // Half width, half height, corner radius and mode: a 40 x 20 rectangle gives 20 and 10.
    EXPECT_EQ(v[0].shape, Vec4(20, 10, 5, static_cast<float>(QuadMode::RoundedRect)));
    painter.Rect(m, {0, 0}, {40, 20}, {1, 0, 0, 0});  // invisible: nothing
    painter.Rect(m, {0, 0}, {0, 20}, {1, 0, 0, 1});   // empty: nothing
    EXPECT_EQ(batch.pending().size(), 4u);
}

TEST_F(QuadPainterTest, FilledPolygonsKeepTheFullShape) {
    // The polygon is in shares of the rectangle, so a horizontal fill of 0.5 ends at x 50 on a bar
    // 100 wide.
    const auto half = FillPolygon(FillMethod::Horizontal, 0, 0.5f, true);
    painter.Polygon(Mat4(1), {0, 0}, {100, 10}, half, {1, 1, 1, 1}, QuadMode::RoundedRect, 5);
    const Bounds b = Of(batch.pending());
    EXPECT_FLOAT_EQ(b.hi.x, 50);
    EXPECT_FLOAT_EQ(b.lo.x, 0);
    // The shape stays the whole bar's, so the cut edge is square and the far end rounded.
    EXPECT_EQ(batch.pending()[0].shape, Vec4(50, 5, 5, static_cast<float>(QuadMode::RoundedRect)));
    // Without this the bar's vertices would still be pending and the emptiness check below would
    // fail.
    batch.Discard();
    painter.Polygon(Mat4(1), {0, 0}, {10, 10}, FillPolygon(FillMethod::Radial360, 0, 0, true), {1, 1, 1, 1},
                    QuadMode::Ellipse, 0);
    EXPECT_TRUE(batch.pending().empty());  // nothing filled, nothing drawn
}

TEST_F(QuadPainterTest, IconsFitTheirRectangle) {
    painter.Icon(Mat4(1), U'\u2605', false, {0, 0}, {64, 64}, {1, 1, 0, 1});
    ASSERT_EQ(batch.pending().size(), 4u);
    const Bounds b = Of(batch.pending());
    // The quad includes the distance-field margin, so it may spill a little past the rectangle.
    EXPECT_NEAR((b.lo.x + b.hi.x) * 0.5f, 32, 2);
    EXPECT_NEAR((b.lo.y + b.hi.y) * 0.5f, 32, 2);
    // The bounds allow for the margin but still catch a star drawn far too small or too large for
    // its 64 pixels.
    EXPECT_GT(b.hi.x - b.lo.x, 60);
    EXPECT_LT(b.hi.x - b.lo.x, 100);
}

TEST_F(QuadPainterTest, WorldTextSitsOnItsAnchor) {
    auto* go = GameObject::Create("Card");
    go->transform().SetPosition({5, 2, 0});
    auto* t = go->AddComponent<TextMesh>("x2", Color{1, 1, 1, 1}, 0.5f);
    t->anchor = TextAnchor::MiddleCenter;
    Render::PaintSeeThrough(painter, *t, axes);
    Bounds b = Of(batch.pending());
    EXPECT_NEAR((b.lo.x + b.hi.x) * 0.5f, 5, 0.05f);
    EXPECT_NEAR((b.lo.y + b.hi.y) * 0.5f, 2, 0.15f);
    batch.Discard();

    // The text now grows right and up from the anchor at (5, 2), so its lower-left corner lands
    // there and not its middle.
    t->anchor = TextAnchor::LowerLeft;
    Render::PaintSeeThrough(painter, *t, axes);
    b = Of(batch.pending());
    EXPECT_NEAR(b.lo.x, 5, 0.1f);
    EXPECT_GT(b.lo.y, 2 - 0.1f);
    batch.Discard();

    // A fixed background is one rounded quad behind the glyphs, centred on the text block.
    t->anchor = TextAnchor::MiddleCenter;
    t->backgroundColor = {0, 0, 1, 1};
    t->backgroundSize = {1, 1.4f};
    Render::PaintSeeThrough(painter, *t, axes);
    const auto& v = batch.pending();
    // At least three quads: the background and one for each glyph of "x2". The background has to
    // come first, as later quads are painted over it.
    ASSERT_GE(v.size(), 12u);
    EXPECT_EQ(v[0].shape.w, static_cast<float>(QuadMode::RoundedRect));
    // A width of 1 centred on x 5 runs from 4.5 to 5.5, whatever the width of the glyphs.
    EXPECT_NEAR(v[0].pos.x, 4.5f, 0.05f);
    EXPECT_NEAR(v[2].pos.x, 5.5f, 0.05f);
    EXPECT_NEAR(v[2].pos.y - v[0].pos.y, 1.4f, 1e-4f);
}

TEST_F(QuadPainterTest, SpritesHonourPivotAndFlip) {
    auto* go = GameObject::Create("Icon");
    auto* s = go->AddComponent<SpriteRenderer>(SpriteShape{}, Color{1, 1, 1, 1}, Vec2(2, 1));
    // With the pivot at the lower-left corner, the 2 x 1 sprite spans (0, 0) to (2, 1) from its
    // object at the origin.
    s->pivot = {0, 0};
    Render::PaintSeeThrough(painter, *s, axes);
    Bounds b = Of(batch.pending());
    EXPECT_EQ(b.lo, Vec3(0, 0, 0));
    EXPECT_EQ(b.hi, Vec3(2, 1, 0));
    batch.Discard();
    s->flipX = true;
    Render::PaintSeeThrough(painter, *s, axes);
    b = Of(batch.pending());
    // Flipping mirrors about the pivot, not about the sprite's middle, so the sprite now reaches
    // from -2 to 0.
    EXPECT_EQ(b.lo, Vec3(-2, 0, 0));
}

TEST_F(QuadPainterTest, EachLiveParticleIsOneDotFacingTheCamera) {
    auto* go = GameObject::Create("Fx");
    auto* p = go->AddComponent<ParticleBurst>(Color{1, 1, 1, 1}, 12, 2, 1);
    p->playOnAwake = false;
    p->Play();
    scope.world().Tick(0.1f);
    // The vertex count below relies on all 12 still being alive after 0.1 seconds: 12 x 4 = 48.
    ASSERT_EQ(p->particles().size(), 12u);
    Render::PaintSeeThrough(painter, *p, axes);
    const auto& v = batch.pending();
    ASSERT_EQ(v.size(), 48u);
    // Steps from quad to quad, comparing the first corner with the one opposite.
    for (size_t i = 0; i < v.size(); i += 4) {
        EXPECT_EQ(v[i].shape.w, static_cast<float>(QuadMode::SoftDot));
        EXPECT_NEAR(v[i].pos.z, v[i + 2].pos.z, 1e-5f);  // flat to a camera looking along z
    }
}

}  // namespace

namespace {

TEST_F(QuadPainterTest, APictureFillingUpShowsOnlyItsFilledShareWhereItStands) {
    const Mat4 m(1);
    painter.Picture(m, 0, {0, 0}, {100, 100}, {1, 1, 1, 1});
    // A copy, because the batch is emptied and refilled before these values are compared.
    const std::vector<Render::QuadVertex> whole(batch.pending().begin(), batch.pending().end());
    batch.Discard();
    painter.PicturePart(m, 0, {0, 0}, {100, 100}, {1, 1, 1, 1}, {0, 0}, {1, 0.4f});
    const auto& part = batch.pending();
    ASSERT_EQ(part.size(), 4u);
    EXPECT_EQ(part[0].pos, Vec3(0, 0, 0));
    EXPECT_NEAR(part[2].pos.y, 40, 1e-4f);  // the lower 40 %, in place
    EXPECT_NEAR(part[2].pos.x, 100, 1e-4f);
    EXPECT_FLOAT_EQ(part[0].uv.y, whole[0].uv.y);
    // The texture is cut by the same 0.4 as the height. If it kept its full range, the whole
    // picture would be squeezed into the lower part instead of being uncovered. The formula holds
    // whichever way uv.y runs.
    EXPECT_NEAR(part[2].uv.y, whole[0].uv.y + (whole[2].uv.y - whole[0].uv.y) * 0.4f, 1e-6f);
    batch.Discard();
    // A share of no height must queue nothing, not a flat quad.
    painter.PicturePart(m, 0, {0, 0}, {100, 100}, {1, 1, 1, 1}, {0, 0}, {1, 0});  // nothing filled
    EXPECT_TRUE(batch.pending().empty());
}

}  // namespace
