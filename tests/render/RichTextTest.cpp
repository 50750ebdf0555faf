/*
 * Pins down how marked-up text becomes coloured, bold and scaled runs of code points, and how
 * malformed markup survives as visible text. The run tests feed a literal to the parser and
 * inspect what comes back, while colour values and UTF-8 decoding are also tested directly.
 * Expected strings in the run tests pass through the decoder too, so the last test compares with
 * literal code points instead.
 */
#include <gtest/gtest.h>

#include "engine/ui/ColorValue.h"
#include "render/RichText.h"

using Engine::Color;
using Render::DecodeUtf8;
using Render::ParseRichText;

namespace {

const Color kWhite{1, 1, 1, 1};

std::u32string U(const char* s) {
    return DecodeUtf8(s);
}

TEST(RichTextTest, ColourRunsNestAndClose) {
    const auto runs = ParseRichText("Win <color=#ff0000>-40 <color=green>ok</color></color> end", kWhite);
    // Two tags closing back to back leave no empty run between them, hence four runs and not five.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, U("Win "));
    EXPECT_EQ(runs[0].color, kWhite);
    EXPECT_EQ(runs[1].text, U("-40 "));
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].text, U("ok"));
    EXPECT_EQ(runs[2].color, (Color{0, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(runs[3].text, U(" end"));
    EXPECT_EQ(runs[3].color, kWhite);
}

TEST(RichTextTest, BoldAndSizeTags) {
    const auto runs = ParseRichText("a<b>b<size=50%>c</size></b>d", kWhite, false, 40);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_FALSE(runs[0].bold);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_TRUE(runs[2].bold);
    EXPECT_FLOAT_EQ(runs[2].sizeScale, 0.5f);
    EXPECT_FALSE(runs[3].bold);
    // An absolute size is divided by the last argument: 20 / 40 gives 0.5, the same scale as 50%.
    const auto abs = ParseRichText("<size=20>x</size>", kWhite, false, 40);
    ASSERT_EQ(abs.size(), 1u);
    EXPECT_FLOAT_EQ(abs[0].sizeScale, 0.5f);
}

TEST(RichTextTest, UnknownOrBrokenTagsStayAsText) {
    struct Case {
        const char* in;
        const char* shown;
    };
    const Case cases[] = {
        {"a < b", "a < b"},
        {"x <unknown>y", "x <unknown>y"},
        {"<color=nope>z", "<color=nope>z"},
        {"<color=#12>z", "<color=#12>z"},
        {"open <", "open <"},
        // A designer's slip shows on screen rather than vanishing or colouring the rest.
        {"stray</color> end", "stray</color> end"},
        {"<color=red>open", "<color=red>open"},
        {"<b>unclosed", "<b>unclosed"},
        {"<i>slanted</i> </i>", "slanted </i>"},
        {"<size=0>q", "<size=0>q"},
    };
    for (const Case& c : cases) {
        std::u32string all;
        // Runs are joined first, so these cases fix the shown text but not how it is split.
        for (const auto& r : ParseRichText(c.in, kWhite)) all += r.text;
        EXPECT_EQ(all, U(c.shown)) << c.in;
    }
}

TEST(RichTextTest, ColourValues) {
    Color c;
    ASSERT_TRUE(Engine::ParseColorValue("#f80", c));
    // A short digit is doubled: 8 becomes 0x88, which is 136.
    EXPECT_EQ(c, (Color{1, 136 / 255.0f, 0, 1}));
    ASSERT_TRUE(Engine::ParseColorValue("#00ff0080", c));
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    ASSERT_TRUE(Engine::ParseColorValue("\"Yellow\"", c));
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FALSE(Engine::ParseColorValue("#ggg", c));
    EXPECT_FALSE(Engine::ParseColorValue("", c));
}

// Each undecodable byte gives its own U+FFFD and decoding resumes at the next byte, so the z after
// 0xFF survives.
TEST(RichTextTest, Utf8DecodingReplacesWhatDoesNotDecode) {
    EXPECT_EQ(DecodeUtf8("\xE2\x98\x85 A"), (std::u32string{0x2605, U' ', U'A'}));
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x94\x91"), (std::u32string{0x1F511}));
    EXPECT_EQ(DecodeUtf8("a\xFFz"), (std::u32string{U'a', 0xFFFD, U'z'}));
    EXPECT_EQ(DecodeUtf8("\xE2\x98"), (std::u32string{0xFFFD, 0xFFFD}));              // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));              // overlong '/'
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));  // surrogate
}

}  // namespace
