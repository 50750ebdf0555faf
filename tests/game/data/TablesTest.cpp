/*
 * Pins the lookup rules of the data tables: summoning rates, weighted rolls, level choice and
 * model choice. Tables are filled by hand with small numbers, so each expected result can be
 * worked out on paper. Tests that involve chance use a fixture which scripts the uniform draws; a
 * roll multiplies its draw by the total weight and walks the running sums. Much of the checking
 * concerns what happens outside a table, where results clamp, wrap, fall back to another row or
 * come back null.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "engine/base/Random.h"
#include "game/data/DataLevelSO.h"
#include "game/data/LevelConfig.h"
#include "game/data/ModelByLevel.h"
#include "game/data/RollRatioConfig.h"
#include "game/data/SummoningRateCollection.h"

using namespace Vexlore;

namespace {

// Forces the next uniform draws; the seeded source comes back afterwards.
class ScriptedDraws : public ::testing::Test {
protected:
    // Replaces the global random source. Rolls take the values in the order given, so a test must
    // list them in the order of its calls.
    void Script(std::deque<float> values) {
        Engine::Random::Inject(std::make_shared<Engine::ScriptedRandomSource>(std::move(values)));
    }
    // The source is shared by the whole process, so without this reset scripted values would leak
    // into later tests. It also runs when an assertion ends the test early.
    void TearDown() override { Engine::Random::Seed(7); }
};

// Names each entry after its level, so Entries({1, 6}) holds "L1" and "L6" and a failed lookup
// shows which entry it hit. Levels are given in ascending order.
std::vector<ModelByLevelData> Entries(std::initializer_list<int> levels) {
    std::vector<ModelByLevelData> list;
    for (int level : levels) list.push_back({level, "L" + std::to_string(level)});
    return list;
}

}  // namespace

TEST(SummoningRateCollection, MissingLevelsUseTheHighestRow) {
    SummoningRateCollection table;
    EXPECT_EQ(table.GetCardRateData(1), nullptr) << "an empty table has no row";
    table.cardRateData[1] = {70, 20, 8, 2};
    table.cardRateData[2] = {60, 25, 10, 5};
    // Leaves a gap at 3 and 4. A level without a row takes the highest row, not the nearest: 3, 9
    // and even 0 all read row 5, whose Legendary rate is 10.
    table.cardRateData[5] = {40, 30, 20, 10};
    EXPECT_FLOAT_EQ(table.GetCardRateData(2)->Common, 60);
    EXPECT_FLOAT_EQ(table.GetCardRateData(3)->Legendary, 10);
    EXPECT_FLOAT_EQ(table.GetCardRateData(9)->Legendary, 10);
    EXPECT_FLOAT_EQ(table.GetCardRateData(0)->Legendary, 10);

    // The maximum level comes from the roll requirements, not the rate rows: three rows exist here
    // and it is still 0.
    EXPECT_EQ(table.GetMaxLevel(), 0);
    for (int level = 1; level <= 10; ++level) table.SummoningCardRollRequires[level] = 100 - level;
    EXPECT_EQ(table.GetMaxLevel(), 10);
    EXPECT_EQ(table.GetSummoningCardRollRequires(4), 96);
    // A level without an entry requires 0, so callers cannot tell it from a real requirement of
    // zero.
    EXPECT_EQ(table.GetSummoningCardRollRequires(11), 0);

    const CardRateData& row = table.cardRateData[1];
    EXPECT_FLOAT_EQ(row.GetRateForRarity(CardRarity::Epic), 8);
    EXPECT_FLOAT_EQ(row.GetRateForRarity(CardRarity::None), 0);
    // Rates come back in the order asked for, with 0 for a rarity that has no rate.
    EXPECT_EQ(row.GetRatesForRarities({CardRarity::Rare, CardRarity::None, CardRarity::Common}),
              (std::vector<float>{20, 0, 70}));
}

TEST_F(ScriptedDraws, RollRarityIsCumulativeWithBothEndsIncluded) {
    // r = draw x total.
    struct Case {
        std::vector<float> weights;
        float draw;
        int index;
    };
    // The entry chosen is the first whose running sum reaches r. With weights 1 and 1 the sums are
    // 1 and 2: draw 0.5 gives r = 1 and index 0, while 0.51 gives r = 1.02 and index 1. With 0, 0,
    // 3 a draw of 0.01 gives r = 0.03, which passes both zero sums and lands on index 2.
    for (const auto& c : std::vector<Case>{
             {{0, 0, 3}, 0.f, 0},    // r = 0 picks the first entry even at weight 0
             {{0, 0, 3}, 0.01f, 2},  // otherwise zero weights are never chosen
             {{0, 0, 3}, 1.f, 2},    // r = total still lands on the last entry
             {{1, 1}, 0.5f, 0},      // r equal to a running sum belongs to that entry
             {{1, 1}, 0.51f, 1},
             {{0, 0}, 0.7f, 0},  // all zero: always the first
             {{}, 0.3f, 0},      // empty list
         }) {
        Script({c.draw});
        EXPECT_EQ(RollRatioConfig::RollRarity(c.weights), c.index) << "draw " << c.draw;
    }
    RollRatioConfig config;
    config.talentRarityWeights = {60, 28, 10, 2};
    EXPECT_FLOAT_EQ(config.TalentWeight(CardRarity::Epic), 10);
    EXPECT_FLOAT_EQ(config.TalentWeight(CardRarity::None), 0) << "a rarity past the list weighs nothing";
}

TEST_F(ScriptedDraws, SummonDrawsWeighCandidatesByRarity) {
    SummoningRateCollection table;
    table.cardRateData[1] = {0, 0, 0, 0};
    table.cardRateData[2] = {0, 10, 0, 0};
    const std::vector<CardRarity> candidates = {CardRarity::Common, CardRarity::Rare, CardRarity::None};
    // No candidates gives -1, so callers must check the index before using it.
    EXPECT_EQ(table.RollCandidate(1, {}), -1);
    // One draw per roll below. The second roll has weights 0, 10, 0 and r = 0.1, just enough to
    // pass the weightless common card; the third reads row 2 again with r = 10, the full total.
    Script({0.5f, 0.01f, 1.f});
    EXPECT_EQ(table.RollCandidate(1, candidates), 1) << "no weight above 0: all weigh 1, r = 1.5";
    EXPECT_EQ(table.RollCandidate(2, candidates), 1) << "only the rare card can come";
    EXPECT_EQ(table.RollCandidate(7, candidates), 1) << "a level without a row uses the highest";

    RollRatioConfig roll;
    // Only the candidates' own weights are summed. Legendary, Common and Epic weigh 0, 60 and 10,
    // a total of 70 with running sums 0, 60, 70; the 30 for Rare plays no part.
    roll.talentRarityWeights = {60, 30, 10, 0, 0};
    Script({0.f, 0.95f, 0.61f});
    const std::vector<CardRarity> talents = {CardRarity::Legendary, CardRarity::Common, CardRarity::Epic};
    EXPECT_EQ(roll.RollTalent(talents), 0) << "r = 0 takes the first even at weight 0";
    EXPECT_EQ(roll.RollTalent(talents), 2) << "r = 66.5 is past the common's share";
    EXPECT_EQ(roll.RollTalent(talents), 1) << "r = 42.7 falls in the common's share";
}

// Template keys count from 1 and record indexes from 0, so both subtract one before wrapping:
// level 31 of 30 gives 30 % 30 + 1 = 1, and level 11 of 10 gives index 0. A list size of 0 skips
// the wrapping, which also avoids dividing by zero.
TEST(LevelChoice, BothListsRepeatFromTheirStart) {
    EXPECT_EQ(LevelChoice::TemplateKey(31, 30), 1);
    EXPECT_EQ(LevelChoice::TemplateKey(30, 30), 30);
    EXPECT_EQ(LevelChoice::TemplateKey(1, 30), 1);
    EXPECT_EQ(LevelChoice::TemplateKey(7, 0), 7);
    EXPECT_EQ(LevelChoice::TemplateKey(0, 10), 10) << "a counter below 1 still gives a key in 1..N";
    EXPECT_EQ(LevelChoice::RecordIndex(11, 10), 0);
    EXPECT_EQ(LevelChoice::RecordIndex(10, 10), 9);
    EXPECT_EQ(LevelChoice::RecordIndex(4, 0), 3);

    LevelConfig config;
    config.Tmp100LevelConfig();
    ASSERT_EQ(config.levels.size(), 100u);
    // Records are numbered from 1, so index 99 holds level 100.
    EXPECT_EQ(config.levels[99].level, 100);
    EXPECT_EQ(config.levels[0].coinReward, 200);
    config.SetRewardAllLevel();
    EXPECT_EQ(config.levels[42].coinReward, 100);
}

TEST_F(ScriptedDraws, LevelCatalogueFallsBackToARandomTemplate) {
    DataLevelSO catalogue;
    EXPECT_EQ(catalogue.GetLevel(1), nullptr);
    catalogue.Levels1 = {"Level1", "Level2", "Level3"};
    // Lookups read levels, which stays empty until FillLevels builds it from Levels1.
    catalogue.FillLevels();
    ASSERT_EQ(catalogue.levels.size(), 3u);
    EXPECT_EQ(*catalogue.GetLevel(2), "Level2");
    // Levels 9 and 0 lie outside 1..3, so each uses one draw to pick a template: 0 gives the
    // first, and 0.99 x 3 = 2.97 gives the third.
    Script({0.f, 0.99f});
    EXPECT_EQ(*catalogue.GetLevel(9), "Level1");
    EXPECT_EQ(*catalogue.GetLevel(0), "Level3");
}

TEST(ModelLookup, WeaponTableStartsAtTheEntryAtOrBelowTheLevel) {
    ModelByLevelConfig table;
    // The weapon list is indexed by the enum value, so it needs one slot per weapon type even when
    // a slot has no models.
    table.weapons.resize(EnumCount<WeaponType>());
    table.weapons[static_cast<int>(WeaponType::Sworld)].modelByLevels = Entries({1, 6, 11});
    struct Case {
        int level, upTier;
        const char* model;
    };
    // The start is the last entry at or below the level, or the first entry if there is none;
    // upTier is added and the result clamped. Level 7 starts at index 1, and 1 + 5 clamps to 2,
    // "L11". Level 11 starts at 2, and 2 - 4 clamps to 0, "L1".
    for (auto c : {Case{7, 0, "L6"}, Case{7, 5, "L11"}, Case{6, 0, "L6"}, Case{6, 1, "L11"}, Case{0, 0, "L1"},
                   Case{0, 1, "L6"}, Case{30, 0, "L11"}, Case{11, -4, "L1"}}) {
        const std::string* model = table.GetWeaponModel(WeaponType::Sworld, c.level, c.upTier);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(*model, c.model) << "level " << c.level << " upTier " << c.upTier;
    }
    EXPECT_EQ(table.GetWeaponModel(WeaponType::Axe, 3, 0), nullptr) << "an empty list has no model";
    // 9 is no slot in the table, so the lookup has to check the range before indexing.
    EXPECT_EQ(table.GetWeaponModel(static_cast<WeaponType>(9), 3, 0), nullptr);
}

TEST(ModelLookup, UnitSwitcherStartsOneBeforeTheFirstHigherEntry) {
    auto list = Entries({1, 6});
    struct Case {
        int level, amount;
        size_t index;
    };
    // Below the first entry the start is -1, and clamping comes after the amount is added. Level 0
    // with amount 1 therefore gives index 0, where the weapon table would already give its second
    // entry. Level 40 has no higher entry and starts at the last, index 1.
    for (auto c : {Case{1, 2, 1}, Case{1, 0, 0}, Case{0, 0, 0}, Case{0, 1, 0}, Case{0, 2, 1}, Case{3, 0, 0},
                   Case{3, 1, 1}, Case{6, 0, 1}, Case{40, 0, 1}, Case{40, 5, 1}}) {
        auto index = ModelLookup::UnitModelIndex(list, c.level, c.amount);
        ASSERT_TRUE(index.has_value());
        EXPECT_EQ(*index, c.index) << "level " << c.level << " amount " << c.amount;
    }
    // An empty list has no valid index, so the result is empty rather than 0.
    EXPECT_FALSE(ModelLookup::UnitModelIndex(std::vector<ModelByLevelData>{}, 1, 0).has_value());
    EXPECT_EQ(ModelLookup::ClampIndex(-2, 3), 0u);
    EXPECT_EQ(ModelLookup::ClampIndex(7, 3), 2u);
}
