#include <gtest/gtest.h>

#include "render/GameColumn.h"

using Render::GameColumn;

// Portrait windows of 9:16 or taller are the column; wider ones get a centred 9:16 column.
TEST(GameColumn, ANineBySixteenColumnIsCentredInWiderWindows) {
    struct Case {
        int w, h;
        GameColumn column;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {1080, 1920, {0, 0, 1080, 1920}},
        {540, 1200, {0, 0, 540, 1200}},     // taller than 9:16: the whole window
        {960, 540, {328, 0, 304, 540}},     // landscape
        {1000, 1000, {218, 0, 563, 1000}},  // square
        {541, 960, {0, 0, 540, 960}},       // a pixel too wide: the odd pixel is a bar
        {0, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const GameColumn got = GameColumn::Fit(c.w, c.h);
        EXPECT_EQ(got.x, c.column.x) << c.w << "x" << c.h;
        EXPECT_EQ(got.y, c.column.y) << c.w << "x" << c.h;
        EXPECT_EQ(got.width, c.column.width) << c.w << "x" << c.h;
        EXPECT_EQ(got.height, c.column.height) << c.w << "x" << c.h;
    }
    const GameColumn land = GameColumn::Fit(960, 540);
    EXPECT_EQ(land.FromWindow({480, 100}), Engine::Vec2(152, 100)) << "the window's middle is the column's";
    EXPECT_FALSE(land.Contains({100, 100})) << "a bar";
    EXPECT_TRUE(land.Contains({480, 100}));
}
