#include <gtest/gtest.h>

#include <cmath>

#include "game/util/Utility.h"

using Vexlore::Utility;

struct ShortCase {
    double value;
    const char* text;
};

TEST(UtilityConvert, ShortNumberTable) {
    const ShortCase cases[] = {
        {0, "0"},
        {0.5, "0"},  // halves to even
        {1.5, "2"},
        {2.5, "2"},
        {-0.4, "0"},
        {-3, "-3"},
        {999.4, "999"},
        {999.5, "1000"},  // rounded below 1000, so no suffix
        {1000, "1K"},
        {1050, "1K"},    // 1.05: half, to the even 1.0
        {1150, "1.2K"},  // 1.15: half, to the even 1.2
        {1051, "1.1K"},
        {1500, "1.5K"},
        {12345, "12.3K"},
        {99949, "99.9K"},
        {99950, "100K"},  // 99.95 rounds up to 100.0
        {100000, "100K"},
        {100500, "100K"},  // whole above 100, half to even
        {101500, "102K"},
        {999499, "999K"},
        {999950, "1000K"},  // the suffix is chosen before rounding
        {1000000, "1M"},
        {123456789, "123M"},
        {2500000000.0, "2.5B"},
        {1e12, "1T"},
        {1e15, "1aa"},
        {1e18, "1ab"},
        {1.5e90, "1.5az"},
        {999e90, "999az"},
        {1e93, "1"},  // past the last suffix: the bare quotient
        {1.23456e94, "12.3456"},
        {5e95, "500"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::Convert(c.value), c.text) << "value " << c.value;
}

TEST(UtilityConvert, NonFiniteDoesNotHang) {
    EXPECT_EQ(Utility::Convert(INFINITY), "inf");
    EXPECT_EQ(Utility::Convert(NAN), "nan");
}

TEST(UtilityPower, WorkedExample) {
    // attack 10, health 100, crit chance 1, crit damage 100, interval 1 s: 20 + 10.1
    EXPECT_FLOAT_EQ(Utility::CalculatePower(10, 100, 1, 100, 1, 1, 1), 30.1f);
    EXPECT_FLOAT_EQ(Utility::CalculateDefensePower(100, 1), 20.f);
    EXPECT_FLOAT_EQ(Utility::CalculateAttackPower(10, 1, 100, 1, 1), 10.1f);
}

TEST(UtilityPower, MultipliersAndInterval) {
    // hp 50 × 0.2 × 4 = 40; (50% × 20 × 200% + 20) ÷ 2 × 3 = (20 + 20) ÷ 2 × 3 = 60
    EXPECT_FLOAT_EQ(Utility::CalculatePower(20, 50, 50, 200, 2, 3, 4), 100.f);
    EXPECT_FLOAT_EQ(Utility::CalculatePower(0, 0, 0, 0, 1, 1, 1), 0.f);
}

TEST(UtilityGrowth, TierAndDoubling) {
    const int levels[][2] = {{0, 0}, {1, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}};
    for (auto& l : levels) EXPECT_EQ(Utility::EvolutionTier(l[0]), l[1]) << "level " << l[0];
    EXPECT_FLOAT_EQ(Utility::DoublingFactor(4), 1.f);
    EXPECT_FLOAT_EQ(Utility::DoublingFactor(5), 2.f);
    EXPECT_FLOAT_EQ(Utility::DoublingFactor(10), 4.f);
    // levels 1 to 6 add 0, up, 2 up, … 5 up; level 7 adds 5 up + 2 up
    const float sums[][2] = {{1, 0}, {2, 3}, {6, 15}, {7, 21}, {12, 15 + 30 + 12}};
    for (auto& s : sums) EXPECT_FLOAT_EQ(Utility::DoublingSum(3, static_cast<int>(s[0])), s[1]) << s[0];
    EXPECT_FLOAT_EQ(Utility::DoublingSum(3, -5), 0.f);
    EXPECT_TRUE(std::isinf(Utility::DoublingSum(1, 2000000000))) << "huge levels end, not hang";
}
