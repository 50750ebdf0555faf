// The fan sets a half-covered card's name smaller when it would run under the next card; it judges
// the name's width without the font. Its judgement must never fall short of the width the font
// really lays the name out at, or the name is cut off again.
#include <gtest/gtest.h>

#include "game/battle/runner/Card.h"
#include "render/FontAtlas.h"
#include "render/RichText.h"
#include "render/TextLayout.h"

namespace {

TEST(CardLabelWidth, TheEstimateCoversWhatTheFontLaysOut) {
    static Render::FontAtlas font;
    ASSERT_TRUE(font.LoadDefault());
    constexpr float kSize = 0.12f;  // the hand cards' label
    for (const char* name : {"Poison", "Chicken", "Elite Sword", "SpiderMan", "KnightHorse", "Necromancer",
                             "Spider-Gwen", "Meteor", "Shield", "+1", "x2", "-5", "WWWW", "Mmmmmm"}) {
        const std::string label = Vexlore::Card::FaceLabel(name);
        Render::LayoutOptions o;
        o.size = kSize;
        const Render::TextBlock laid =
            Render::LayoutText(font, Render::ParseRichText(label, {1, 1, 1, 1}, true), o);
        ASSERT_GT(laid.width, 0) << name;
        EXPECT_GE(Vexlore::Card::LabelWidth(label, kSize), laid.width) << name;
        // And not so far over that short names shrink for nothing.
        EXPECT_LT(Vexlore::Card::LabelWidth(label, kSize), 1.6f * laid.width) << name;
    }
}

}  // namespace
