#include <gtest/gtest.h>

#include "render/FontAtlas.h"
#include "render/RichText.h"
#include "render/TextLayout.h"

using namespace Render;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    static FontAtlas& Font() {
        static FontAtlas font;
        static bool loaded = font.LoadDefault();
        EXPECT_TRUE(loaded);
        return font;
    }
    static TextBlock Lay(const std::string& text, LayoutOptions o) {
        return LayoutText(Font(), ParseRichText(text, {1, 1, 1, 1}), o);
    }
};

TEST_F(TextLayoutTest, GlyphsAreRasterisedOnceAndIconsAreFound) {
    FontAtlas& f = Font();
    const Glyph& a = f.Get(U'A', false);
    EXPECT_TRUE(a.found);
    EXPECT_GT(a.advance, 0);
    EXPECT_GT(a.u1, a.u0);
    const size_t n = f.glyphCount();
    f.Get(U'A', false);
    EXPECT_EQ(f.glyphCount(), n);
    f.Get(U'A', true);  // the bold face has its own
    EXPECT_EQ(f.glyphCount(), n + 1);
    EXPECT_TRUE(f.Has(U'\u2605'));                // the star of the icon set
    EXPECT_TRUE(f.Get(U'\u2605', true).found);    // bold lacks it: falls back to the regular face
    EXPECT_FALSE(f.Get(U'\uE000', false).found);  // private use: no face has it
}

TEST_F(TextLayoutTest, SizeScalesTheBlock) {
    LayoutOptions o;
    o.size = 20;
    const TextBlock small = Lay("Level 1", o);
    o.size = 40;
    const TextBlock big = Lay("Level 1", o);
    ASSERT_EQ(small.glyphs.size(), 6u);  // the space draws nothing
    EXPECT_NEAR(big.width, small.width * 2, 0.01f);
    EXPECT_NEAR(big.height, small.height * 2, 0.01f);
    EXPECT_GT(small.height, 20);  // a line is taller than the em
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndAlignsLines) {
    LayoutOptions o;
    o.size = 30;
    const float one = Lay("Collect", o).width;
    o.wrapWidth = one * 1.5f;
    o.align = HAlign::Center;
    const TextBlock b = Lay("Collect the cards", o);
    ASSERT_EQ(b.lineWidths.size(), 2u);
    EXPECT_LE(b.lineWidths[0], o.wrapWidth);
    EXPECT_FLOAT_EQ(b.width, o.wrapWidth);
    // Centred: the first glyph of the narrower line starts further right than at the left edge.
    const float firstX = b.glyphs.front().min.x;
    EXPECT_GT(firstX, (o.wrapWidth - b.lineWidths[0]) * 0.5f - 3);
    // A word longer than the line is cut where it overflows.
    o.wrapWidth = one * 0.5f;
    const TextBlock cut = Lay("Collect", o);
    EXPECT_GE(cut.lineWidths.size(), 2u);
}

TEST_F(TextLayoutTest, NewlinesAndRunColoursCarryThrough) {
    LayoutOptions o;
    o.size = 30;
    const TextBlock b = Lay("+3\n<color=#ff0000>Plus</color>", o);
    ASSERT_EQ(b.lineWidths.size(), 2u);
    ASSERT_EQ(b.glyphs.size(), 6u);
    EXPECT_EQ(b.glyphs[0].color, (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(b.glyphs[5].color, (Engine::Color{1, 0, 0, 1}));
    // The second line sits below the first.
    EXPECT_LT(b.glyphs[5].max.y, b.glyphs[0].min.y + 1);
    EXPECT_GT(b.height, Lay("+3", o).height * 1.5f);
}

TEST_F(TextLayoutTest, EmptyTextIsAnEmptyBlock) {
    const TextBlock b = Lay("", LayoutOptions{});
    EXPECT_TRUE(b.glyphs.empty());
    EXPECT_FLOAT_EQ(b.width, 0);
}

}  // namespace
