#include <gtest/gtest.h>

#include <cmath>

#include "game/meta/WinRewards.h"
#include "game/util/Money.h"

using Vexlore::CardUnlockData;
using Vexlore::Money;
using Vexlore::WinRewards;

TEST(WinRewards, MultiplierBounds) {
    struct Case {
        float x;
        float multiply;
    };
    const Case cases[] = {{0, 3},      {139.9f, 3}, {-139.9f, 3}, {140, 2},   {-140, 2},
                          {299.9f, 2}, {300, 1.5f}, {-300, 1.5f}, {495, 1.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(WinRewards::MultiplierAt(c.x), c.multiply) << "x = " << c.x;
}

TEST(WinRewards, ArrowIsFastestInTheMiddleAndTurnsAtTheEnds) {
    float x = 0;
    int dir = 1;
    WinRewards::StepArrow(x, dir, 0.5f, 1.f);
    EXPECT_FLOAT_EQ(x, 0.5f * (1 + 495));  // 248 in one step from the middle
    EXPECT_EQ(dir, 1);
    const float before = x;
    WinRewards::StepArrow(x, dir, 0.5f, 1.f);
    EXPECT_LT(x - before, 248.f);  // slower further out

    // Near the end the step is only the speed term: it creeps up to the end and turns there.
    x = 494.f;
    WinRewards::StepArrow(x, dir, 0.5f, 1.f);
    EXPECT_FLOAT_EQ(x, 495.f);
    EXPECT_EQ(dir, -1);
    WinRewards::StepArrow(x, dir, 0.5f, 1.f);
    EXPECT_LT(x, 495.f);

    x = -494.f;
    dir = -1;
    WinRewards::StepArrow(x, dir, 0.5f, 1.f);
    EXPECT_EQ(dir, 1);

    // It stays on the bar however long it runs.
    x = 0;
    dir = 1;
    for (int i = 0; i < 5000; ++i) {
        WinRewards::StepArrow(x, dir, 0.5f, 1.f);
        ASSERT_LE(std::fabs(x), 496.f);
    }
}

TEST(WinRewards, VideoExtraIsTruncated) {
    struct Case {
        float multiply;
        int amount;
        int extra;
    };
    const Case cases[] = {
        {3, 150, 300},
        {3, 3, 6},
        {3, 4, 8},  // the big multiplier
        {1.5f, 150, 75},
        {1.5f, 3, 1},
        {1.5f, 4, 2},  // 1.5 x 3 souls: 1.5 extra, truncated to 1
        {2, 7, 7},
        {1.5f, 1, 0},
        {3, 0, 0},
        {2, -30, 0},  // a loss that cost coins: the video adds nothing rather than taking more
        {3, 2147483647, Money::kLimit},  // a reward far beyond play stops at the limit
    };
    for (const Case& c : cases)
        EXPECT_EQ(WinRewards::VideoExtra(c.multiply, c.amount), c.extra) << c.multiply << " x " << c.amount;
}

namespace {
std::vector<CardUnlockData> Entries(std::initializer_list<int> levels) {
    std::vector<CardUnlockData> list;
    for (int l : levels) {
        CardUnlockData e;
        e.levelUnlock = l;
        list.push_back(e);
    }
    return list;
}
}  // namespace

TEST(WinRewards, UnlockProgressBetweenEntries) {
    const auto list = Entries({5, 10});
    struct Case {
        int level;
        int index;
        float progress;
    };
    const Case cases[] = {
        {8, 1, 40},                 // (8 - 5 - 1) / (10 - 5)
        {11, 1, 100},               // the entry is reached
        {7, 1, 20},   {3, 0, 100},  // at or below the first entry + 1: always 100
        {6, 0, 100},
    };
    for (const Case& c : cases) {
        int index = -1;
        float progress = -1;
        ASSERT_TRUE(WinRewards::UnlockProgress(list, c.level, index, progress)) << c.level;
        EXPECT_EQ(index, c.index) << c.level;
        EXPECT_FLOAT_EQ(progress, c.progress) << c.level;
    }
}

TEST(WinRewards, UnlockProgressPastTheListKeepsTheValues) {
    int index = 3;
    float progress = 12;
    EXPECT_FALSE(WinRewards::UnlockProgress(Entries({5, 10}), 12, index, progress));
    EXPECT_EQ(index, 3);
    EXPECT_FLOAT_EQ(progress, 12);
    EXPECT_FALSE(WinRewards::UnlockProgress({}, 1, index, progress));
}
