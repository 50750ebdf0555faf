// The widget's text (the engine's runs, its plain text) and the world's text (the renderer's runs)
// come from one parser, so a colour tag is coloured alike, and a slip shown alike, by both.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/RichText.h"
#include "render/RichText.h"

namespace {

using Engine::Color;

const Color kWhite{1, 1, 1, 1};

TEST(RichTextAgreement, TheEngineAndTheRendererReadColoursAlike) {
    const Color orange{1, 136 / 255.0f, 0, 1};
    struct Case {
        const char* text;
        std::optional<Color> color;  // when the case pins the value
    };
    const Case cases[] = {
        {"<color=#f80>hi</color>", orange},
        {"<color=#ff8800>hi</color>", orange},
        {"<color=\"#FF8800FF\">hi</color>", orange},
        {"<color=#f80f>hi</color>", orange},
        {"<color=green>hi</color>", {}},
        {"<color=Yellow>hi</color>", {}},
        {"<color=gold>hi</color>", {}},
        {"<color=#00ff0080>hi</color>", {}},
        {"<color=darkblue>hi</color>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto drawn = Render::ParseRichText(c.text, kWhite);
        const auto read = Engine::ParseRichText(c.text, kWhite);
        ASSERT_EQ(drawn.size(), 1u);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(drawn[0].text, U"hi");
        EXPECT_EQ(read[0].text, "hi");
        EXPECT_NE(drawn[0].color, kWhite);
        EXPECT_EQ(drawn[0].color, read[0].color);
        if (c.color) {
            EXPECT_EQ(read[0].color, *c.color);
        }
    }
}

// Colour markup, well formed or not: the same runs, the same colours, the same text on screen.
TEST(RichTextAgreement, TheEngineAndTheRendererSplitAndShowTagsAlike) {
    const Color faded{0.2f, 0.4f, 0.6f, 0.5f};
    struct Case {
        const char* text;
        Color base;
        size_t runs;
    };
    const Case cases[] = {
        {"plain", kWhite, 1},
        {"Atk 10<color=green> + 12</color>", kWhite, 2},
        {"<color=red>a<color=#00f>b</color>c</color>d", kWhite, 4},
        {"a<color=red>b</color>", faded, 2},
        // Slips: each stays on screen as typed.
        {"stray</color> end", kWhite, 1},
        {"<color=red>open", kWhite, 1},
        {"<color=red>x</color></color>", kWhite, 2},
        {"<color=red>a<color=blue>b</color>", kWhite, 2},
        {"<color=nope>x</color>", kWhite, 1},
        {"<color=red", kWhite, 1},
        {"3 < 4 <b>", kWhite, 1},
        {"\xE2\x98\x85 <color=gold>\xE2\x98\x85</color>", kWhite, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto drawn = Render::ParseRichText(c.text, c.base);
        const auto read = Engine::ParseRichText(c.text, c.base);
        ASSERT_EQ(read.size(), c.runs);
        ASSERT_EQ(drawn.size(), read.size());
        for (size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(drawn[i].text, Render::DecodeUtf8(read[i].text)) << i;
            EXPECT_EQ(drawn[i].color, read[i].color) << i;
        }
    }
}

}  // namespace
