/*
 * Checks how a sprite name becomes a look: a registered look is taken first, and a name without
 * one is read as a short spelling such as "ring:0.2". The registry is static and shared between
 * tests, so both start by clearing it.
 */
#include <gtest/gtest.h>

#include "engine/visual/SpriteLooks.h"

using namespace Engine;

namespace {

TEST(SpriteLooksTest, RegisteredLooksWinOverSpelledNames) {
    SpriteLooks::Clear();
    SpriteLooks::Register("circle", {SpriteShape::Icon(U'\u25CF'), {1, 0.8f, 0, 1}});
    const SpriteLook look = SpriteLooks::Find("circle");
    EXPECT_EQ(look.shape.kind, SpriteShape::Kind::Glyph);
    EXPECT_EQ(look.color, (Color{1, 0.8f, 0, 1}));
    EXPECT_TRUE(SpriteLooks::IsRegistered("circle"));
    // With the registration gone, the same name falls back to its spelling and gives the circle
    // shape instead of the glyph.
    SpriteLooks::Clear();
    EXPECT_EQ(SpriteLooks::Find("circle").shape.kind, SpriteShape::Kind::Circle);
}

TEST(SpriteLooksTest, LooksSpelledInTheName) {
    SpriteLooks::Clear();
    struct Case {
        const char* name;
        SpriteShape::Kind kind;
        char32_t glyph;
        bool bold;
        float radius;
    };
    // A number after the colon replaces the default radius of 0.15, and a name that matches no
    // spelling, such as "btn_green", ends as a rounded panel.
    const Case cases[] = {
        {"", SpriteShape::Kind::Rect, 0, false, 0.15f},
        {"rect", SpriteShape::Kind::Rect, 0, false, 0.15f},
        {"circle", SpriteShape::Kind::Circle, 0, false, 0.15f},
        {"ring:0.2", SpriteShape::Kind::Ring, 0, false, 0.2f},
        {"rounded:0.5", SpriteShape::Kind::RoundedRect, 0, false, 0.5f},
        {"glyph:\u2605", SpriteShape::Kind::Glyph, U'\u2605', false, 0},
        {"glyph:U+2665", SpriteShape::Kind::Glyph, U'\u2665', false, 0},
        {"glyph:bold:A", SpriteShape::Kind::Glyph, U'A', true, 0},
        {"glyph:", SpriteShape::Kind::RoundedRect, 0, false, 0.15f},  // nothing to draw: a panel
        {"btn_green", SpriteShape::Kind::RoundedRect, 0, false, 0.15f},
    };
    for (const Case& c : cases) {
        const SpriteLook l = SpriteLooks::Find(c.name);
        EXPECT_EQ(l.shape.kind, c.kind) << c.name;
        EXPECT_EQ(l.shape.glyph, c.glyph) << c.name;
        EXPECT_EQ(l.shape.bold, c.bold) << c.name;
        // Glyph rows hold 0 as a filler, so the radius is compared for the other shapes alone.
        if (c.kind != SpriteShape::Kind::Glyph) {
            EXPECT_FLOAT_EQ(l.shape.cornerRadius, c.radius) << c.name;
        }
    }
}

}  // namespace
