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
    const float r = WinRewards::kArrowRatio, d = WinRewards::kArrowBaseSpeed;
    const float frame = 1.f / 60.f;
    float x = 0;
    int dir = 1;
    WinRewards::StepArrow(x, dir, r, d, frame);
    const float middle = x;
    EXPECT_NEAR(middle, r * (d + 495) * frame, 1.f);
    EXPECT_EQ(dir, 1);
    x = 400;
    WinRewards::StepArrow(x, dir, r, d, frame);
    EXPECT_LT(x - 400, middle);  // slower further out

    // It turns at the end within the step that reaches it, and the other way round.
    x = 494.f;
    WinRewards::StepArrow(x, dir, r, d, frame);
    EXPECT_EQ(dir, -1);
    EXPECT_LE(x, 495.f);
    EXPECT_GT(x, 490.f);
    const float turned = x;
    WinRewards::StepArrow(x, dir, r, d, frame);
    EXPECT_LT(x, turned);
    x = -494.f;
    dir = -1;
    WinRewards::StepArrow(x, dir, r, d, frame);
    EXPECT_EQ(dir, 1);
    EXPECT_GE(x, -495.f);

    // A long step (a stalled frame) keeps it on the bar.
    for (float step : {0.5f, 3.f, 1000.f}) {
        x = 0;
        dir = 1;
        WinRewards::StepArrow(x, dir, r, d, step);
        EXPECT_LE(std::fabs(x), 495.f) << step;
    }
}

TEST(WinRewards, ArrowSweepReadsAtAHumanPace) {
    // Frame by frame at 30, 60 and 120 frames a second: one sweep from end to end, and the share
    // of it spent over each multiplier.
    for (float fps : {30.f, 60.f, 120.f}) {
        float x = -495.f, seconds = 0, inThree = 0, inTwo = 0;
        int dir = 1;
        while (dir == 1 && seconds < 10) {
            WinRewards::StepArrow(x, dir, WinRewards::kArrowRatio, WinRewards::kArrowBaseSpeed, 1 / fps);
            seconds += 1 / fps;
            const float m = WinRewards::MultiplierAt(x);
            if (m == 3.f) inThree += 1 / fps;
            if (m == 2.f) inTwo += 1 / fps;
        }
        EXPECT_NEAR(seconds, 2.5f, 0.15f) << fps;  // 2 ln(695 / 200) s
        EXPECT_GT(inThree, 0.35f) << fps;          // long enough to be seen and aimed at
        EXPECT_GT(inTwo, 0.5f) << fps;
        EXPECT_LT(inThree, inTwo) << fps;
    }
}

TEST(WinRewards, MultiplierLabels) {
    struct Case {
        float multiply;
        const char* label;
    };
    const Case cases[] = {{1.5f, "x1.5"}, {2.f, "x2"}, {3.f, "x3"}};
    for (const Case& c : cases) EXPECT_EQ(WinRewards::MultiplierLabel(c.multiply), c.label);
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
