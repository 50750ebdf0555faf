/*
 * Checks card summoning from the pool of candidates through the weighted draw to the copies
 * granted, the collection level and the state of the summon buttons. The calls under test read and
 * write the player's card levels and counts through Profile, so tests first put the profile into a
 * known state. Candidates come from the card catalogue combined with that state, and the
 * collection level selects the row of rarity rates for a draw. Draws are scripted, which makes
 * each drawn card predictable.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/base/Random.h"
#include "game/meta/CardSummon.h"
#include "game/profile/Profile.h"
#include "tests/game/profile/ProfileFixture.h"

using namespace Vexlore;

namespace {

// need[i] is the number of copies that takes a card from level i + 1 to i + 2, so a card with a
// maximum of 5 has four entries.
CardData Card(CardType type, CardRarity rarity, int maxLv, std::vector<int> need, bool canUpgrade = true) {
    CardData c;
    c.cardType = type;
    c.rarity = rarity;
    c.maxLv = maxLv;
    c.numCardNeedToNextLevel = std::move(need);
    c.canUpgrade = canUpgrade;
    return c;
}

// Sword (common), Bee (rare), Dino (epic), all five levels deep; Plus_1 cannot be upgraded.
DataConfig Catalogue() {
    DataConfig config;
    config.collectionCard = {Card(CardType::Sword, CardRarity::Common, 5, {2, 4, 8, 16}),
                             Card(CardType::Bee, CardRarity::Rare, 5, {2, 4, 8, 16}),
                             Card(CardType::Dino, CardRarity::Epic, 5, {2, 4, 8, 16}),
                             Card(CardType::Plus_1, CardRarity::Common, 1, {}, false)};
    return config;
}

// Rate rows stop at level 2 while the requirements reach level 3. The highest requirement entry is
// also the highest level the collection can climb to.
SummoningRateCollection Rates() {
    SummoningRateCollection rates;
    rates.cardRateData[1] = {80, 17, 3, 0};
    rates.cardRateData[2] = {0, 100, 0, 0};
    rates.SummoningCardRollRequires = {{1, 10}, {2, 10}, {3, 35}};
    return rates;
}

void Script(std::deque<float> draws) {
    Engine::Random::Inject(std::make_shared<Engine::ScriptedRandomSource>(std::move(draws)));
}

class CardSummonTest : public ::testing::Test {
protected:
    // Starts each card of the catalogue unlocked at level 1; tests then change just the cards they
    // are about.
    void SetUp() override {
        for (const CardData& c : config.collectionCard) Profile::CreateDataCard(c.cardType, true, 1);
    }
    Testing::ProfileSandbox sandbox;
    DataConfig config = Catalogue();
    SummoningRateCollection rates = Rates();
};

}  // namespace

TEST_F(CardSummonTest, CandidatesAreUnlockedUpgradableCardsBelowTheirMaximum) {
    // Each card but Sword fails one condition: Bee is locked, Dino is at its maximum of 5, and
    // Plus_1 cannot be upgraded.
    Profile::SaveDataCard(CardType::Bee, false, 1);
    Profile::SaveDataCard(CardType::Dino, true, 5);
    EXPECT_EQ(CardSummon::Candidates(config), std::vector<CardType>{CardType::Sword});
    Profile::SaveDataCard(CardType::Dino, true, 4);
    EXPECT_EQ(CardSummon::Candidates(config), (std::vector<CardType>{CardType::Sword, CardType::Dino}));
    // The optional card type narrows the pool but does not lift the conditions, so asking for the
    // locked Bee gives nothing.
    EXPECT_EQ(CardSummon::Candidates(config, CardType::Dino), std::vector<CardType>{CardType::Dino});
    EXPECT_TRUE(CardSummon::Candidates(config, CardType::Bee).empty());
}

TEST_F(CardSummonTest, DrawsWeighTheRarityOddsOfTheCollectionLevel) {
    const std::vector<CardType> candidates = CardSummon::Candidates(config);
    // Weights 80, 17, 3 (total 100): r = 0.5 -> Sword, 0.9 -> Bee, 0.99 -> Dino.
    Script({0.5f, 0.9f, 0.99f});
    // Candidates keep catalogue order, so the running sums are 80, 97 and 100, and r = 50, 90 and
    // 99 fall into one share each.
    EXPECT_EQ(CardSummon::Draw(3, candidates, config, rates),
              (std::vector<CardType>{CardType::Sword, CardType::Bee, CardType::Dino}));
    // Collection level 2 weighs only rare cards (r = 0 would still land on the first entry).
    Profile::SetLevelCardCollection(2);
    Script({0.01f, 0.5f, 1.f});
    EXPECT_EQ(CardSummon::Draw(3, candidates, config, rates), std::vector<CardType>(3, CardType::Bee));
    // An empty pool gives no cards, whatever count was asked for.
    EXPECT_TRUE(CardSummon::Draw(10, {}, config, rates).empty());
}

TEST_F(CardSummonTest, EveryCandidateWeighsOneWhenTheRowGivesThemNothing) {
    Profile::SetLevelCardCollection(2);  // only rare cards weigh
    // Row 2 gives Sword and Dino 0 each, so both weigh 1 and the total is 2: r = 0.2 falls on
    // Sword and r = 1.8 on Dino.
    Script({0.1f, 0.9f});
    const std::vector<CardType> candidates = {CardType::Sword, CardType::Dino};
    EXPECT_EQ(CardSummon::Draw(2, candidates, config, rates),
              (std::vector<CardType>{CardType::Sword, CardType::Dino}));
}

TEST_F(CardSummonTest, CopiesAreGrantedAndALockedCardBecomesPlayable) {
    // Level 0 is the state that a first copy lifts to level 1. The copies are still counted in
    // full: two of Bee leave a count of 2.
    Profile::SaveDataCard(CardType::Bee, true, 0);
    CardSummon::GrantCopies({CardType::Bee, CardType::Bee, CardType::Sword});
    EXPECT_EQ(Profile::GetCardCount(CardType::Bee), 2);
    EXPECT_EQ(Profile::GetCardCount(CardType::Sword), 1);
    EXPECT_EQ(Profile::TakeDataCharacter(CardType::Bee), 1);
    // A card that already has a level keeps it; copies raise the count and do not level it up
    // here.
    Profile::SaveDataCard(CardType::Sword, true, 4);
    CardSummon::GrantCopies({CardType::Sword});
    EXPECT_EQ(Profile::TakeDataCharacter(CardType::Sword), 4);
}

TEST_F(CardSummonTest, MoreAmountCardGainsAtMostOneLevel) {
    struct Case {
        int level, count, added, levelAfter, countAfter;
    };
    // The requirement is looked up by the level before the call and taken off the count once it is
    // reached. At the highest level it is still taken off: 30 + 10 - 35 leaves 5 at level 3. In
    // the fourth case 9 + 30 - 10 leaves 29, enough for another level, but that waits for the next
    // call.
    const Case cases[] = {
        {2, 8, 10, 3, 8},   // 18 reaches the requirement of 10
        {2, 0, 10, 3, 0},   // exactly the requirement
        {1, 5, 4, 1, 9},    // not yet
        {1, 9, 30, 2, 29},  // one level per call, the rest stays counted
        {3, 30, 10, 3, 5},  // the highest level keeps counting but does not rise
        {7, 3, 1, 7, 4},    // past the table: no requirement, and no level above the table's highest
    };
    for (const Case& c : cases) {
        Profile::SetLevelCardCollection(c.level);
        Profile::SetAmountCardLevelCollection(c.count);
        CardSummon::MoreAmountCard(c.added, rates);
        EXPECT_EQ(Profile::LevelCardCollection(), c.levelAfter) << c.level;
        EXPECT_EQ(Profile::AmountCardLevelCollection(), c.countAfter) << c.level << " " << c.count;
    }
}

TEST_F(CardSummonTest, SummonButtonsFollowCoinsAndTheCopiesStillNeeded) {
    struct Case {
        int coins;
        bool one, ten;
    };
    // One summon needs 100 coins and ten need 950. The three cards at level 1 still lack 2 + 4 + 8
    // + 16 = 30 copies each, so coins alone decide here.
    for (const Case& c :
         {Case{949, true, false}, Case{950, true, true}, Case{100, true, false}, Case{99, false, false}}) {
        const CardSummon::RollState state = CardSummon::CheckCanRoll(c.coins, config);
        EXPECT_EQ(state.canOne, c.one) << c.coins;
        EXPECT_EQ(state.canTen, c.ten) << c.coins;
    }
    // A card at level 4 needs 16 copies to reach its maximum of 5.
    Profile::SaveDataCard(CardType::Bee, false, 1);
    Profile::SaveDataCard(CardType::Dino, false, 1);
    Profile::SaveDataCard(CardType::Sword, true, 4);
    // Locked cards add nothing, so with Bee and Dino locked just the last step of Sword is left.
    EXPECT_EQ(CardSummon::CopiesToMaxAll(config), 16);
    // Three copies in total to max: ten draws would be wasted.
    DataConfig small = config;
    // Sword is at level 4, so the last entry, 3, is all it still needs; the earlier steps are
    // behind it.
    small.collectionCard[0].numCardNeedToNextLevel = {1, 1, 1, 3};
    EXPECT_EQ(CardSummon::CopiesToMaxAll(small), 3);
    EXPECT_FALSE(CardSummon::CheckCanRoll(5000, small).canTen);
    EXPECT_TRUE(CardSummon::CheckCanRoll(5000, small).canOne);
    // Every unlocked card at its maximum: nothing can be summoned.
    Profile::SaveDataCard(CardType::Sword, true, 5);
    // Coins are plentiful, so it is the lack of candidates that turns both buttons off. Locked
    // cards do not prevent allMaxed.
    const CardSummon::RollState maxed = CardSummon::CheckCanRoll(5000, config);
    EXPECT_TRUE(maxed.allMaxed);
    EXPECT_FALSE(maxed.canOne);
    EXPECT_FALSE(maxed.canTen);
}
