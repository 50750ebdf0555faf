/*
 * Traces a lucky wheel spin from draw value to prize index, from index to the final angle, and
 * from the resting angle back to the prize. The index and the angle tables must agree, or the
 * wheel would stop on a different prize from the one drawn. The last test spins without the
 * animation and checks the spin counter in the profile.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/meta/LuckyWheelRules.h"
#include "game/profile/Profile.h"
#include "tests/game/profile/ProfileFixture.h"

using namespace Vexlore;

TEST(LuckyWheelRules, DrawValuesMapToTheFixedChances) {
    // Counts all 19 draw values per prize. The bands are 13 to 19 for index 0, 7 to 12 for 1, 4 to
    // 6 for 2, 2 and 3 for 3, and 1 alone for 4.
    std::map<int, int> perIndex;
    for (int d = 1; d <= 19; ++d) ++perIndex[LuckyWheelRules::IndexForDraw(d)];
    EXPECT_EQ(perIndex, (std::map<int, int>{{0, 7}, {1, 6}, {2, 3}, {3, 2}, {4, 1}}));
    EXPECT_EQ(LuckyWheelRules::IndexForDraw(13), 0);
    EXPECT_EQ(LuckyWheelRules::IndexForDraw(12), 1);
    EXPECT_EQ(LuckyWheelRules::IndexForDraw(6), 2);
    EXPECT_EQ(LuckyWheelRules::IndexForDraw(3), 3);
}

TEST(LuckyWheelRules, EverySectorRestsOnItsPrize) {
    struct Case {
        int index;
        int amount;
        bool money;
    };
    const Case cases[] = {
        {0, 500, true}, {1, 50, false}, {2, 200, false}, {3, 20000, true}, {4, 50000, true}};
    // Goes the full way round for each prize. Index 4, for example, ends at -1860, which is five
    // full turns plus 60 degrees, and must read back as 50000 in money.
    for (const Case& c : cases) {
        const float rest = LuckyWheelRules::RestAngle(LuckyWheelRules::FinalAngle(c.index));
        const auto prize = LuckyWheelRules::PrizeAt(static_cast<int>(rest));
        ASSERT_TRUE(prize.has_value()) << c.index;
        EXPECT_EQ(prize->amount, c.amount);
        EXPECT_EQ(prize->isMoney, c.money);
    }
    // Draw value 1 ends on the 60-degree sector.
    EXPECT_FLOAT_EQ(LuckyWheelRules::FinalAngle(LuckyWheelRules::IndexForDraw(1)), -1860.f);
    // From a rest of -300 to -(240 + 1800): rests at -240.
    EXPECT_FLOAT_EQ(LuckyWheelRules::RestAngle(LuckyWheelRules::FinalAngle(1)), -240.f);
    // Angles that match no sector give an empty result, so callers have to check before using the
    // prize.
    EXPECT_FALSE(LuckyWheelRules::PrizeAt(0).has_value());
    EXPECT_FALSE(LuckyWheelRules::PrizeAt(-250).has_value());
}

TEST(LuckyWheelRules, TheSpinEases) {
    EXPECT_FLOAT_EQ(LuckyWheelRules::Ease(0), 0);
    EXPECT_FLOAT_EQ(LuckyWheelRules::Ease(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(LuckyWheelRules::Ease(1), 1);
    // Time past the end is held at 1, so a late frame cannot push the wheel beyond its final
    // angle.
    EXPECT_FLOAT_EQ(LuckyWheelRules::Ease(1.2f), 1);
    EXPECT_LT(LuckyWheelRules::Ease(0.1f), 0.1f);  // slow start
}

TEST(LuckyWheelRules, ASpinWithoutTheWheelTakesASpin) {
    Testing::ProfileSandbox sandbox;
    Profile::SetCheckTimeSpinWheel(2);
    // The draw is not scripted, so only a positive amount can be expected. The counter drops by
    // one per spin: 2, 1, 0, -1.
    for (int i = 0; i < 3; ++i) {
        const LuckyPrize prize = LuckyWheelRules::SpinNow();
        EXPECT_GT(prize.amount, 0);
    }
    EXPECT_EQ(Profile::CheckTimeSpinWheel(), -1);  // two free, then one bought
}
