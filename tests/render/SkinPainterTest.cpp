// What a skinned face hands to the batch in each state, read back without a GL context.
#include <gtest/gtest.h>

#include "render/QuadPainter.h"
#include "render/SkinPainter.h"

namespace {

using Engine::Color;
using Engine::Vec2;
using State = Engine::Graphic::ControlState;

struct Quad {
    float bottom, top;
    Color color, topColor;
    float ring;
};

class SkinPainterTest : public ::testing::Test {
protected:
    static Render::FontAtlas& Font() {
        static Render::FontAtlas f;
        return f;
    }
    // The quads of a 200 x 100 button face at the origin, bottom to top of the drawing order.
    std::vector<Quad> Paint(State state, float sink, Color color = {0.2f, 0.5f, 0.95f, 1}) {
        Render::SkinnedFace face;
        face.min = {0, 0};
        face.max = {200, 100};
        face.radius = 20;
        face.color = color;
        face.state = state;
        face.sink = sink;
        Render::PaintSkin(painter, Engine::Mat4(1), face, skin);
        std::vector<Quad> out;
        const auto& v = batch.pending();
        for (size_t i = 0; i + 3 < v.size(); i += 4)
            out.push_back({v[i].pos.y, v[i + 2].pos.y, v[i].color, v[i + 2].color, v[i].extra.y});
        batch.Discard();
        return out;
    }
    Engine::SpriteSkin skin = [] {
        Engine::SpriteSkin s;
        s.on = true;
        s.shadow = 8;
        s.border = 3;
        s.lip = 12;
        s.gloss = 0.25f;
        return s;
    }();
    Render::QuadBatch batch;
    Render::QuadPainter painter{batch, Font()};
};

TEST_F(SkinPainterTest, AButtonStandsOnItsLipAndSinksOntoItWhenPressed) {
    const std::vector<Quad> normal = Paint(State::Normal, 0);
    // Shadow (two layers), lip, face, border.
    ASSERT_EQ(normal.size(), 5u);
    const Quad& lip = normal[2];
    const Quad& face = normal[3];
    EXPECT_FLOAT_EQ(lip.bottom, -12);  // the lip shows under the face
    EXPECT_FLOAT_EQ(face.bottom, 0);
    EXPECT_LT(lip.color.b, face.color.b);      // darker
    EXPECT_GT(face.topColor.r, face.color.r);  // lighter at the top
    EXPECT_FLOAT_EQ(face.top, 100);
    EXPECT_FLOAT_EQ(normal[4].ring, 3);  // the border is an outline

    // Pressed, the caller's matrix has moved the face down by the sink: the lip stays put.
    const std::vector<Quad> pressed = Paint(State::Pressed, 9);
    ASSERT_EQ(pressed.size(), 5u);
    EXPECT_FLOAT_EQ(pressed[2].bottom, -12 + 9);  // in the sunk frame: the same place on screen
    EXPECT_FLOAT_EQ(pressed[3].bottom, 0);
    EXPECT_LT(pressed[3].topColor.r, face.topColor.r);  // less gloss: it looks pushed in
    // A sink deeper than the lip is held at the lip.
    EXPECT_FLOAT_EQ(Paint(State::Pressed, 40)[2].bottom, 0);
}

TEST_F(SkinPainterTest, DisabledIsGreyAndASeeThroughFaceStandsFlat) {
    const std::vector<Quad> disabled = Paint(State::Disabled, 0);
    ASSERT_FALSE(disabled.empty());
    const Color c = disabled[3].color;
    EXPECT_NEAR(c.r, c.g, 1e-5f);  // no colour left
    EXPECT_LT(std::abs(c.b - c.r), 0.05f);

    // A translucent face would show its lip through it: no lip then.
    const std::vector<Quad> glass = Paint(State::Normal, 0, {1, 1, 1, 0.3f});
    ASSERT_EQ(glass.size(), 4u);               // shadow (two), face, border
    EXPECT_FLOAT_EQ(glass[0].bottom, -8 - 4);  // the shadow falls under the face itself
}

TEST_F(SkinPainterTest, AFrameIsOnlyItsBorder) {
    skin.frameOnly = true;
    const std::vector<Quad> frame = Paint(State::None, 0, {1, 0.8f, 0.2f, 1});
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_FLOAT_EQ(frame[0].ring, 3);
    EXPECT_TRUE(Paint(State::None, 0, {1, 1, 1, 0}).empty());  // invisible: nothing
}

}  // namespace
