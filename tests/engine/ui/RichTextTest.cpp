#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kGreen{0, 128 / 255.0f, 0, 1};
const Color kRed{1, 0, 0, 1};

struct Case {
    const char* text;
    std::vector<TextRun> runs;
};

TEST(RichText, ColourTagsBecomeRuns) {
    const Color gold{1, 204 / 255.0f, 0, 1};
    const Case cases[] = {
        {"plain", {{"plain", kWhite}}},
        {"", {}},
        {"Atk 10<color=green> + 12</color>", {{"Atk 10", kWhite}, {" + 12", kGreen}}},
        {"<color=#FF0000>hot</color> and <color=\"#FFCC00\">gold</color>",
         {{"hot", kRed}, {" and ", kWhite}, {"gold", gold}}},
        {"<color=#FF000080>half</color>", {{"half", Color{1, 0, 0, 128 / 255.0f}}}},
        // The short forms: one digit a channel.
        {"<color=#f80>hi</color>", {{"hi", Color{1, 136 / 255.0f, 0, 1}}}},
        {"<color=#f808>hi</color>", {{"hi", Color{1, 136 / 255.0f, 0, 136 / 255.0f}}}},
        {"<color=#f8>x</color>", {{"<color=#f8>x</color>", kWhite}}},
        {"<color=#f80g>x</color>", {{"<color=#f80g>x</color>", kWhite}}},
        {"<color=Red>x</color>", {{"x", kRed}}},
        // Nested: the inner colour wins inside, the outer one comes back after.
        {"<color=red>a<color=green>b</color>c</color>d",
         {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kWhite}}},
        // Malformed tags show as they are.
        {"<color=red>open", {{"<color=red>open", kWhite}}},
        {"close</color>", {{"close</color>", kWhite}}},
        {"<color=notacolour>x</color>", {{"<color=notacolour>x</color>", kWhite}}},
        {"<color=#12345>x</color>", {{"<color=#12345>x</color>", kWhite}}},
        {"<color=red", {{"<color=red", kWhite}}},
        {"<b>bold</b> 3 < 4", {{"<b>bold</b> 3 < 4", kWhite}}},
        // An extra closing tag: the first one closes, the second shows.
        {"<color=red>x</color></color>", {{"x", kRed}, {"</color>", kWhite}}},
    };
    for (const Case& c : cases) {
        const auto runs = ParseRichText(c.text, kWhite);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
            EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-5f) << c.text;
            EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-5f) << c.text;
            EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-5f) << c.text;
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-5f) << c.text;
        }
    }
}

TEST(RichText, TaggedRunsFadeWithTheTextAndPlainTextDropsTags) {
    const auto runs = ParseRichText("a<color=red>b</color>", Color{0.2f, 0.2f, 0.2f, 0.5f});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 0.5f}));

    Text t;
    t.text = "LEVEL5 <color=green>+3</color>";
    EXPECT_EQ(t.PlainText(), "LEVEL5 +3");
    t.richText = false;
    EXPECT_EQ(t.PlainText(), t.text);
    ASSERT_EQ(t.Runs().size(), 1u);
    EXPECT_EQ(t.Runs()[0].text, t.text);
}

// World texts also read <b>, <i> and <size=…>: each kind closes its own, and slips show.
TEST(RichText, StyleTagsNestByKind) {
    const RichTextStyle world{kWhite, false, 40, true};
    struct Styled {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Styled cases[] = {
        {"<color=red><b>x</color>y</b>z", {{"x", kRed, true}, {"y", kWhite, true}, {"z", kWhite}}},
        // 20 in a 40 text is half its size: one run with the 50% before it.
        {"<size=50%>a<size=20>b</size></size>", {{"ab", kWhite, false, 0.5f}}},
        {"<size=200%>a<size=10>b</size>c</size>",
         {{"a", kWhite, false, 2}, {"b", kWhite, false, 0.25f}, {"c", kWhite, false, 2}}},
        {"<i>a</i>b", {{"ab", kWhite}}},
        {"a</b><b>c", {{"a</b><b>c", kWhite}}},
        {"<size=-3>q</size>", {{"<size=-3>q</size>", kWhite}}},
        {"<b>x</b></b>", {{"x", kWhite, true}, {"</b>", kWhite}}},
    };
    for (const Styled& c : cases) EXPECT_EQ(ParseRichText(c.text, world), c.runs) << c.text;
    // A bold text stays bold past a closing tag of its own.
    const RichTextStyle bold{kWhite, true, 0, true};
    EXPECT_EQ(ParseRichText("a<b>b</b>c", bold), (std::vector<TextRun>{{"abc", kWhite, true}}));
    // Widget texts read colours only.
    EXPECT_EQ(ParseRichText("<b>x</b>", kWhite), (std::vector<TextRun>{{"<b>x</b>", kWhite}}));
}

}  // namespace
