/*
 * Checks how a card's level turns into stats, tier names, copy counts and ability values. The
 * fixture builds a config with one Sword row, the tests store a level for the card in the profile,
 * and the Profile and CardData calls combine the two. The stat getters come in two forms, one
 * given a single row and one given the whole card list, and several tests pin down where their
 * answers differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/DataConfig.h"
#include "game/profile/Profile.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Vexlore {
namespace {

class ProfileStatsTest : public Testing::ProfileTest {
protected:
    void SetUp() override {
        CardData sword;
        sword.cardType = CardType::Sword;
        sword.maxLv = 20;
        sword.stats.atkBase = 50;
        sword.stats.upAtkPerLevel = 10;
        sword.stats.hpBase = 200;
        sword.stats.upHpPerLevel = 100;
        sword.stats.critDmg = 150;
        sword.stats.upCritDmgPerLevel = 1;
        sword.stats.range = 2;
        sword.stats.upRangePerLevel = 0.5f;
        sword.stats.atkSpeed = 80;
        sword.stats.upAtkSpeedPerLevel = 2;
        // One entry for each step from level 1 to 2 up to 19 to 20, so the count is maxLv - 1.
        sword.numCardNeedToNextLevel = std::vector<int>(19, 5);
        sword.info = {{"Sword", "", "sword0"}, {"Great Sword", "", "sword1"}};
        config.collectionCard = {sword};
    }
    // Points into the vector, so adding rows to collectionCard can leave an earlier pointer
    // dangling.
    const CardData* Sword() const { return &config.collectionCard[0]; }
    // Creates and then saves, so one helper serves both the first call and later ones that raise
    // or lower the level, as the loop that goes from 12 back to 1 needs.
    void SetLevel(CardType type, int level) {
        Profile::CreateDataCard(type, true, level);
        Profile::SaveDataCard(type, true, level);
    }

    DataConfig config;
};

// The bonus is the per-level growth times a weight that doubles after five steps. Level 12 is 11
// steps above level 1 and weighs 19, so health gains 100 x 19 = 1900 and range 0.5 x 19 = 9.5.
TEST_F(ProfileStatsTest, GrowthDoublesWithEachTier) {
    SetLevel(CardType::Sword, 12);
    // 10 x (5 x 1 + 5 x 2 + 1 x 4)
    EXPECT_FLOAT_EQ(Profile::GetCardAtkBuff(CardType::Sword, Sword()), 50 + 190);
    // The list form finds the row by card type. Its last argument turns growth on; false gives the
    // bare base of 50 although the card is at level 12.
    EXPECT_FLOAT_EQ(Profile::GetCardAtkBuff(CardType::Sword, config.collectionCard, true), 50 + 190);
    EXPECT_FLOAT_EQ(Profile::GetCardAtkBuff(CardType::Sword, config.collectionCard, false), 50);
    EXPECT_FLOAT_EQ(Profile::GetCardHpBuff(CardType::Sword, Sword()), 200 + 1900);
    EXPECT_FLOAT_EQ(Profile::GetCardRangeBuff(CardType::Sword, Sword()), 2 + 9.5f);
    // The card row's own stats ask the profile for the player's level of the card.
    const CardStats stats = Sword()->GetCardStats();
    EXPECT_FLOAT_EQ(stats.atk, 240);
    EXPECT_FLOAT_EQ(stats.critDmg, Profile::GetCardCritDmgBuff(CardType::Sword, Sword()));
    EXPECT_FLOAT_EQ(stats.atkSpeed, Profile::GetCardAtkSpeedBuff(CardType::Sword, Sword()));

    struct Step {
        int level;
        float bonus;
    };
    // Levels 1..6 add 0..5 steps; level 7 adds a doubled step.
    for (const Step& s : {Step{1, 0}, Step{5, 40}, Step{6, 50}, Step{7, 70}, Step{11, 150}}) {
        SetLevel(CardType::Sword, s.level);
        EXPECT_FLOAT_EQ(Profile::GetCardAtkBuff(CardType::Sword, Sword()), 50 + s.bonus) << s.level;
    }
    // The index counts steps from zero, so index 5, the step from level 6 to 7, is the first one
    // worth 20.
    EXPECT_FLOAT_EQ(Profile::GetStatBonusPerLevel(10, 4), 10);
    EXPECT_FLOAT_EQ(Profile::GetStatBonusPerLevel(10, 5), 20);
    EXPECT_FLOAT_EQ(Profile::GetStatBonus(10, 0), 0);
}

// Name and picture switch on reaching level 6, but the step into level 6 still adds the plain
// amount; the first doubled step leads to level 7.
TEST_F(ProfileStatsTest, TheTierChangesBetweenLevelFiveAndSix) {
    SetLevel(CardType::Sword, 5);
    EXPECT_EQ(Sword()->GetAvt(Profile::TakeDataCharacter(CardType::Sword)), "sword0");
    SetLevel(CardType::Sword, 6);
    EXPECT_EQ(Sword()->GetAvt(Profile::TakeDataCharacter(CardType::Sword)), "sword1");
    EXPECT_EQ(Sword()->GetName(Profile::TakeDataCharacter(CardType::Sword)), "Great Sword");
}

// Level 25 is stored although maxLv is 20. The row form then returns 0, without even the base,
// while the list form answers as if at level 20. Level 20 itself is still valid for both.
TEST_F(ProfileStatsTest, AboveTheMaximumTheListFormsStopAndTheRowFormsGiveZero) {
    SetLevel(CardType::Sword, 25);
    // The second argument is the level, not the number of steps: the same sum is expected at level
    // 20 below.
    const float atMax = 50 + Profile::GetStatBonus(10, 20);
    EXPECT_FLOAT_EQ(Profile::GetCardAtkBuff(CardType::Sword, config.collectionCard, true), atMax);
    EXPECT_FLOAT_EQ(Profile::GetCardAtkBuff(CardType::Sword, Sword()), 0);
    EXPECT_FLOAT_EQ(Profile::GetCardRangeBuff(CardType::Sword, Sword()), 0);
    SetLevel(CardType::Sword, 20);
    EXPECT_FLOAT_EQ(Profile::GetCardAtkBuff(CardType::Sword, Sword()), atMax);
}

// The list is read at level - 1, so level 1 takes entry 0 and level 19 takes entry 18, the last.
// Both entries are changed from the filler value 5 to show that exactly these are read.
TEST_F(ProfileStatsTest, CopiesNeededToLevelUpStopAtTheMaximum) {
    config.collectionCard[0].numCardNeedToNextLevel[0] = 2;
    config.collectionCard[0].numCardNeedToNextLevel[18] = 40;
    SetLevel(CardType::Sword, 1);
    EXPECT_EQ(config.GetNumCardNeedToUpLevel(CardType::Sword, Profile::TakeDataCharacter(CardType::Sword)),
              2);
    SetLevel(CardType::Sword, 19);
    EXPECT_EQ(config.GetNumCardNeedToUpLevel(CardType::Sword, Profile::TakeDataCharacter(CardType::Sword)),
              40);
    SetLevel(CardType::Sword, 20);
    EXPECT_EQ(config.GetNumCardNeedToUpLevel(CardType::Sword, Profile::TakeDataCharacter(CardType::Sword)),
              0);
    // A type with no row also gives 0, so 0 alone does not prove that a card is at its maximum.
    EXPECT_EQ(config.GetNumCardNeedToUpLevel(CardType::Dino, Profile::TakeDataCharacter(CardType::Dino)), 0);
}

// With a percentage set, the list form adds that share of the base per level: 10% of 50 is 5, and
// 50% of 80 is 40. Level 1 already holds the base twice, so level 3 gives 50 + 50 + 2 x 5 = 110
// attack. The choice is made per stat.
TEST_F(ProfileStatsTest, PercentGrowthReplacesFlatGrowth) {
    config.collectionCard[0].stats.upAtkPercentPerLevel = 10;
    config.collectionCard[0].stats.upAtkSpeedPercentPerLevel = 50;
    EXPECT_FLOAT_EQ(Profile::GetCardAtkBuff(CardType::Sword, config.collectionCard, true), 100)
        << "no record: level 1, which counts the base twice";
    SetLevel(CardType::Sword, 3);
    EXPECT_FLOAT_EQ(Profile::GetCardAtkBuff(CardType::Sword, config.collectionCard, true), 50 + 50 + 5 + 5);
    EXPECT_FLOAT_EQ(Profile::GetCardAtkSpeedBuff(CardType::Sword, config.collectionCard, true),
                    80 + 80 + 40 + 40);
    EXPECT_FLOAT_EQ(Profile::GetCardHpBuff(CardType::Sword, config.collectionCard, true), 200 + 200)
        << "other stats keep their flat growth";
    EXPECT_FLOAT_EQ(Profile::GetCardAtkBuff(CardType::Sword, Sword()), 50 + 20)
        << "the row form is always flat";
}

// The fallback depends on the form: the list form gives 1 when no row matches, the row form gives
// 0 for a null row.
TEST_F(ProfileStatsTest, ACardWithoutARow) {
    EXPECT_FLOAT_EQ(Profile::GetCardAtkBuff(CardType::Dino, config.collectionCard, true), 1);
    EXPECT_FLOAT_EQ(Profile::GetCardCritChangeBuff(CardType::Dino, config.collectionCard, false), 1);
    EXPECT_FLOAT_EQ(Profile::GetCardAtkBuff(CardType::Dino, nullptr), 0);
    EXPECT_TRUE(Profile::GetCardSpecialBuff(CardType::Dino, config.collectionCard, true).empty());
}

// The copy takes its kind, trigger, colour and timing from the asset, but its stat from the row's
// own numbers, here 20 plus 2 per weighted step. The asset's 99 is there to be ignored.
TEST_F(ProfileStatsTest, AbilityCopiesGrowWithTheCard) {
    auto poison = std::make_shared<SpecialAbiAsset>();
    poison->kind = SpecialAbiKind::EotStat;
    poison->trigger = SpecialTrigger::Attack;
    poison->dmgType = StatusIcon::POISION;
    poison->stat = 99;
    poison->color = {0, 1, 0, 1};
    poison->frequency = 1;
    poison->duration = 3;
    auto& specials = config.collectionCard[0].stats.specials;
    specials.push_back(SpecialAbi{SpecialAbility::Poision, 20, 2, poison});
    specials.push_back(SpecialAbi{SpecialAbility::Block, 5, 1, nullptr});  // no asset: skipped
    SetLevel(CardType::Sword, 7);

    auto grown = Profile::GetCardSpecialBuff(CardType::Sword, config.collectionCard, true);
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(grown[0].kind, SpecialAbiKind::EotStat);
    EXPECT_EQ(grown[0].trigger, SpecialTrigger::Attack);
    EXPECT_EQ(grown[0].dmgType, StatusIcon::POISION);
    EXPECT_EQ(grown[0].color, (Engine::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(grown[0].frequency, 1);
    EXPECT_FLOAT_EQ(grown[0].duration, 3);
    // Level 7 is five plain steps and one doubled step, a weight of 7, so the value is 34.
    EXPECT_FLOAT_EQ(grown[0].stat, 20 + 2 * (5 + 2));
    EXPECT_FLOAT_EQ(poison->stat, 99) << "the asset itself is untouched";

    auto base = Profile::GetCardSpecialBuff(CardType::Sword, config.collectionCard, false);
    ASSERT_EQ(base.size(), 1u);
    EXPECT_FLOAT_EQ(base[0].stat, 20);
}

}  // namespace
}  // namespace Vexlore
