// The widget's text (the engine's runs, its plain text) and the drawn text (the renderer's runs)
// come from one colour reader, so a tag is coloured alike or shown alike by both.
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

}  // namespace
