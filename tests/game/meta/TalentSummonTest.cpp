/*
 * Tests talent summoning from price to result: candidates are filtered from the catalogue, drawn
 * by rarity weight, and granted as levels in the profile. The number of past summons, also kept in
 * the profile, sets the price and decides whether a draw counts as the very first. The closing
 * tests cover how a level is shown, as star tiers and as a stat bonus.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/base/Random.h"
#include "game/meta/CardHeroUI.h"
#include "game/meta/PanelInfoCard.h"
#include "game/meta/TalentSummon.h"
#include "game/profile/Profile.h"
#include "tests/game/profile/ProfileFixture.h"

using namespace Vexlore;

namespace {

CardHeroConfig Talent(const std::string& name, CardHeroType type, CardRarity rarity, int maxLv) {
    CardHeroConfig t;
    t.nameCard = name;
    t.cardType = type;
    t.rarity = rarity;
    t.maxLv = maxLv;
    return t;
}

class TalentSummonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One talent per rarity, so a drawn name also reveals the rarity that was rolled. The low
        // maxLv of 3 lets a test max one out with three grants.
        hero.listCardHeroConfig = {Talent("Edge", CardHeroType::Attack, CardRarity::Common, 3),
                                   Talent("Skin", CardHeroType::Hp, CardRarity::Rare, 3),
                                   Talent("Eye", CardHeroType::CritDmg, CardRarity::Epic, 3)};
        // Creates the profile records the levels are stored in, so the catalogue has to be filled
        // before this call.
        Profile::CreateDataTalentsFromCatalogue(hero.listCardHeroConfig);
        roll.talentRarityWeights = {60, 30, 10, 0, 0};
    }
    Testing::ProfileSandbox sandbox;
    DataHero hero;
    RollRatioConfig roll;
};

std::vector<std::string> Names(const std::vector<CardHeroSummonResult>& results) {
    std::vector<std::string> out;
    for (const auto& r : results) out.push_back(r.name);
    return out;
}

}  // namespace

TEST_F(TalentSummonTest, TheSinglePriceRisesByTwoSoulsASummon) {
    // The price follows 2n + 1: 1, 3, 5 and, after ten summons, 21.
    for (int rolled : {0, 1, 2, 10}) {
        Profile::SetCountStatRolled(rolled);
        EXPECT_EQ(TalentSummon::PriceOne(), 2 * rolled + 1);
    }
}

TEST_F(TalentSummonTest, TheFirstEverDrawIsTheFirstCandidate) {
    // The scripted 0.99 would select the epic talent by weight, but with no summon recorded both
    // results are Edge, the first candidate.
    Engine::Random::Inject(std::make_shared<Engine::ScriptedRandomSource>(std::deque<float>{0.99f, 0.99f}));
    const auto candidates = TalentSummon::Candidates(hero);
    EXPECT_EQ(Names(TalentSummon::Draw(2, candidates, hero, roll)),
              (std::vector<std::string>{"Edge", "Edge"}));
    // One recorded summon is enough to switch to the weighted draw. There 0.99 x 100 = 99 passes
    // the common share (60) and the rare share (up to 90).
    Profile::SetCountStatRolled(1);
    // Weights 60, 30, 10: r = 0.99 of 100 lands on the epic talent.
    EXPECT_EQ(Names(TalentSummon::Draw(2, candidates, hero, roll)), (std::vector<std::string>{"Eye", "Eye"}));
}

TEST_F(TalentSummonTest, CandidatesLeaveOutMaxedTalentsAndKeepTheAskedRarity) {
    // Levels start at 0 and each grant adds one, so the third brings Edge to its maxLv and out of
    // the candidates, whether or not a rarity is asked for.
    for (int i = 0; i < 3; ++i) TalentSummon::Grant({{CardHeroType::Attack, "Edge"}});
    EXPECT_EQ(Profile::GetLevelStat("Edge"), 3);
    EXPECT_TRUE(Profile::GetUnLockStat("Edge"));
    EXPECT_EQ(Names(TalentSummon::Candidates(hero)), (std::vector<std::string>{"Skin", "Eye"}));
    EXPECT_EQ(Names(TalentSummon::Candidates(hero, CardRarity::Rare)), std::vector<std::string>{"Skin"});
    EXPECT_TRUE(TalentSummon::Candidates(hero, CardRarity::Common).empty());
    // Five draws from no candidates give an empty list, so a caller cannot count on getting as
    // many results as it asked for.
    EXPECT_TRUE(TalentSummon::Draw(5, {}, hero, roll).empty());
}

TEST_F(TalentSummonTest, ATalentDrawnTwiceGainsTwoLevels) {
    // Duplicates inside one batch must add up; setting a level once per name would leave Skin at
    // 1.
    TalentSummon::Grant(
        {{CardHeroType::Hp, "Skin"}, {CardHeroType::Hp, "Skin"}, {CardHeroType::Attack, "Edge"}});
    EXPECT_EQ(Profile::GetLevelStat("Skin"), 2);
    EXPECT_EQ(Profile::GetLevelStat("Edge"), 1);
    EXPECT_EQ(Profile::GetLevelStat("Eye"), 0);
}

TEST(TalentStars, TiersForALevel) {
    struct Case {
        int level;
        std::vector<int> tiers;
    };
    // Five stars make a tier. Level 6 starts tier 1 with a single star and blanks the others with
    // -1 instead of leaving them at tier 0; level 10 completes that tier.
    const Case cases[] = {
        {0, {-1, -1, -1, -1, -1}}, {3, {0, 0, 0, -1, -1}}, {5, {0, 0, 0, 0, 0}},
        {6, {1, -1, -1, -1, -1}},  {10, {1, 1, 1, 1, 1}},  {15, {2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(TalentStar::TiersFor(c.level, 5), c.tiers) << c.level;
}

TEST(CardDetail, TheBonusLineDoublesEveryFiveLevels) {
    Testing::ProfileSandbox sandbox;
    // The exponent is the level divided by five and rounded down: level 4 gives 2^0 x 3 = 3, level
    // 5 gives 2^1 x 3 = 6. A base of 0 stays 0 at any level.
    EXPECT_FLOAT_EQ(PanelInfoCard::StatBonus(3, 10), 12);  // 2^2 x 3
    EXPECT_FLOAT_EQ(PanelInfoCard::StatBonus(3, 4), 3);
    EXPECT_FLOAT_EQ(PanelInfoCard::StatBonus(3, 5), 6);
    EXPECT_FLOAT_EQ(PanelInfoCard::StatBonus(0, 10), 0);
}
