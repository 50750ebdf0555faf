/*
 * Pins the numbers by which a card's stats grow with its level. The bare growth formulas are
 * checked first, then the two ways of reading one stat from a row, then the whole stat block a row
 * builds for a level. The two readers part ways at the edges: above maxLv RowStat gives 0 while
 * ListStat stays at its capped value, and a null row reads as 0 in the first but 1 in the second.
 */
#include <gtest/gtest.h>

#include "game/data/CardCurves.h"
#include "game/data/CardData.h"

using namespace Vexlore;

namespace {

CardData AttackCard(float atkBase, float upAtk, int maxLv = 20) {
    CardData row;
    row.cardType = CardType::Sword;
    row.maxLv = maxLv;
    row.stats.atkBase = atkBase;
    row.stats.upAtkPerLevel = upAtk;
    return row;
}

}  // namespace

TEST(CardCurves, GrowthDoublesWithEachTier) {
    struct Case {
        int level;
        float bonus;  // in steps of `up`
    };
    // Levels 1..6 add 0..5 steps; level 7 adds 5 + 2; level 12 adds 5 x 1 + 5 x 2 + 1 x 4.
    for (auto c : {Case{-3, 0}, Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{5, 4}, Case{6, 5}, Case{7, 7},
                   Case{11, 15}, Case{12, 19}, Case{20, 67}}) {
        EXPECT_FLOAT_EQ(CardCurves::GetStatBonus(10, c.level), 10 * c.bonus) << "level " << c.level;
    }
    // The second argument counts the steps already taken, not the level: after 4 steps the next is
    // still a plain one, and after 5 it doubles, which is the step from level 6 to level 7.
    EXPECT_FLOAT_EQ(CardCurves::GetStatBonusPerLevel(3, 4), 3);
    EXPECT_FLOAT_EQ(CardCurves::GetStatBonusPerLevel(3, 5), 6);
    EXPECT_FLOAT_EQ(CardCurves::GetStatBonusPerLevel(3, 10), 12);
    // 10 % of a base of 50 per step: level 7 adds 7 steps of 5.
    EXPECT_FLOAT_EQ(CardCurves::GetStatPercentBonus(50, 10, 7), 50 + 35);
    // Unlike GetStatBonus, the result includes the base, so level 1 returns 50 and not 0.
    EXPECT_FLOAT_EQ(CardCurves::GetStatPercentBonus(50, 10, 1), 50);
}

TEST(CardCurves, SingleRowFormAtLevel12AddsOneHundredNinety) {
    CardData row = AttackCard(12, 10);
    EXPECT_FLOAT_EQ(CardCurves::RowStat(&row, UnitStats::Attack, 12), 12 + 190);
    EXPECT_FLOAT_EQ(CardCurves::RowStat(&row, UnitStats::Attack, 1), 12);
    EXPECT_FLOAT_EQ(CardCurves::RowStat(&row, UnitStats::Attack, 20), 12 + 670);
    EXPECT_FLOAT_EQ(CardCurves::RowStat(&row, UnitStats::Attack, 21), 0)
        << "above maxLv the single-row form is 0";
    EXPECT_FLOAT_EQ(CardCurves::RowStat(nullptr, UnitStats::Attack, 3), 0);
}

TEST(CardCurves, ListFormCountsLevelOnlyWhenAskedAndStopsAtMaxLevel) {
    CardData row = AttackCard(12, 10, 12);
    for (int level : {1, 5, 12, 40})
        EXPECT_FLOAT_EQ(CardCurves::ListStat(&row, UnitStats::Attack, level, false), 12);
    EXPECT_FLOAT_EQ(CardCurves::ListStat(&row, UnitStats::Attack, 12, true), 202);
    EXPECT_FLOAT_EQ(CardCurves::ListStat(&row, UnitStats::Attack, 40, true), 202) << "capped at maxLv";
    EXPECT_FLOAT_EQ(CardCurves::ListStat(nullptr, UnitStats::Attack, 5, true), 1) << "no row reads as 1";

    // Percent growth replaces the flat growth; the base is counted twice, so level 1 gives 2 x base.
    row.stats.upAtkPercentPerLevel = 10;
    EXPECT_FLOAT_EQ(CardCurves::ListStat(&row, UnitStats::Attack, 1, true), 24);
    // Two steps of 10 % of 12 make 2.4, so level 3 reads 26.4. The flat growth of 10 is still set
    // on the row but adds nothing.
    EXPECT_FLOAT_EQ(CardCurves::ListStat(&row, UnitStats::Attack, 3, true), 12 + 12 + 2 * 1.2f);
}

TEST(CardCurves, EachStatReadsItsOwnMembers) {
    CardData row;
    row.stats.hpBase = 100;
    row.stats.upHpPerLevel = 20;
    row.stats.critDmg = 150;
    row.stats.upCritDmgPerLevel = 1;
    row.stats.critChange = 5;
    row.stats.upCritChangePerLevel = 0.5f;
    row.stats.atkSpeed = 100;
    row.stats.upAtkSpeedPerLevel = 2;
    row.stats.range = 6;
    row.stats.upRangePerLevel = 0.25f;
    row.stats.atkBase = 7;
    row.stats.upAtkPerLevel = 0;
    // Level 3 is two plain steps, so hp is 100 + 2 x 20. The pairs of base and growth all differ,
    // so a stat read from another stat's members gives a wrong number here.
    CardStats s = row.GetCardStats(3);
    EXPECT_FLOAT_EQ(s.hp, 140);
    EXPECT_FLOAT_EQ(s.atk, 7);
    EXPECT_FLOAT_EQ(s.critDmg, 152);
    EXPECT_FLOAT_EQ(s.critChange, 6);
    EXPECT_FLOAT_EQ(s.atkSpeed, 104);
    EXPECT_FLOAT_EQ(s.range, 6.5f);
    row.stats.upAtkSpeedPercentPerLevel = 50;
    EXPECT_FLOAT_EQ(CardCurves::ListStat(&row, UnitStats::AtkSpeed, 2, true), 100 + 100 + 50)
        << "attack speed's percent growth is taken on attack speed";
}
