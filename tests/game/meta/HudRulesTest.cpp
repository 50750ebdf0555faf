/*
 * Checks the rules behind the main screen's offline income and its card and hero badges. Most take
 * plain values and return an answer, so they are tested with tables of boundary cases. The card
 * badge also reads copy counts from the profile, which is why that test opens a sandbox.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "game/meta/HudRules.h"
#include "game/profile/Profile.h"
#include "tests/game/profile/ProfileFixture.h"

using namespace Vexlore;
using namespace std::chrono_literals;

TEST(HudRules, OfflineReward) {
    const DateTime now = *ProfileTime::Make(2026, 12, 22, 12, 0, 0);
    struct Case {
        std::chrono::seconds away;
        int coins;
    };
    // Only whole hours count, at 2000 coins each: 12 h 59 min pays 12 x 2000 = 24000, while 13 h
    // would give 26000 and is cut to 24001. A negative absence pays nothing.
    const Case cases[] = {
        {13h, 24001},  // 26000, capped
        {59min, 0},    // not a whole hour yet
        {1h, 2000},
        {12h + 59min, 24000},
        {-5h, 0},                 // the clock went back
        {24h * 365 * 40, 24001},  // very long absences do not overflow
    };
    for (const Case& c : cases) {
        const auto hours = HudRules::OfflineHours(now - c.away, now);
        EXPECT_EQ(HudRules::OfflineRewardCoins(hours), c.coins) << c.away.count() << " s";
    }
}

TEST(HudRules, CardCanUpdate) {
    CardData data;
    data.maxLv = 5;
    data.numCardNeedToNextLevel = {2, 4, 6, 8};
    struct Case {
        int level;
        int copies;
        bool can;
    };
    // The entry for level n is at position n - 1: level 1 needs 2 copies and level 4 needs 8.
    // Level 0 and maxLv have no entry in the list, so they must be refused however many copies
    // there are.
    const Case cases[] = {{1, 2, true},  {1, 1, false},  {2, 4, true},
                          {4, 8, true},  {5, 99, false},  // at maxLv
                          {0, 99, false}};
    for (const Case& c : cases)
        EXPECT_EQ(HudRules::IsCardCanUpdate(CardInformation(CardType::Sword, true, c.level), data, c.copies),
                  c.can)
            << "level " << c.level << " copies " << c.copies;
}

TEST(HudRules, CardBadgeAt99And100Coins) {
    Testing::ProfileSandbox sandbox;
    DataConfig config;
    CardData sword;
    sword.cardType = CardType::Sword;
    sword.canUpgrade = true;
    sword.maxLv = 5;
    sword.numCardNeedToNextLevel = {3, 3, 3, 3};
    CardData plus = sword;
    plus.cardType = CardType::Plus_2;
    config.collectionCard = {sword, plus};
    std::vector<CardInformation> records = {CardInformation(CardType::Sword, true, 1),
                                            CardInformation(CardType::Plus_2, true, 1)};

    // At 99 coins the badge needs a card that is ready to upgrade; from 100 coins it lights
    // without one. A locked tab overrides both.
    EXPECT_FALSE(HudRules::CardCheck(true, 99, records, config));  // no card ready
    EXPECT_TRUE(HudRules::CardCheck(true, 100, records, config));
    EXPECT_FALSE(HudRules::CardCheck(false, 100, records, config));  // tab locked

    Profile::SetCardCount(CardType::Plus_2, 5);  // an amount card ready does not count
    EXPECT_FALSE(HudRules::CardCheck(true, 99, records, config));
    // Three copies meet Sword's need at level 1, so the badge lights below 100 coins. Locking the
    // record afterwards turns it off again, although the copies remain.
    Profile::SetCardCount(CardType::Sword, 3);
    EXPECT_TRUE(HudRules::CardCheck(true, 99, records, config));
    records[0].isUnlock = false;
    EXPECT_FALSE(HudRules::CardCheck(true, 99, records, config));
}

// The soul price is 2n + 1, so a count of 3 costs 7. For 1073741824 the sum would be 2147483649,
// beyond a 32-bit int, and the result stops at INT32_MAX. Negative counts are priced as 0.
TEST(HudRules, HeroBadgeAndTypeAmount) {
    EXPECT_EQ(HudRules::NumSoulNeed(0), 1);
    EXPECT_EQ(HudRules::NumSoulNeed(3), 7);
    // A count no play reaches (a hostile save before the load clamps it) still gives a price.
    EXPECT_EQ(HudRules::NumSoulNeed(1073741824), INT32_MAX);
    EXPECT_EQ(HudRules::NumSoulNeed(-4), 1);
    // Exactly 7 souls are enough at count 3 and 6 are not. With the first argument false, even 70
    // do not light the badge.
    EXPECT_TRUE(HudRules::HeroCheck(true, 7, 3));
    EXPECT_FALSE(HudRules::HeroCheck(true, 6, 3));
    EXPECT_FALSE(HudRules::HeroCheck(false, 70, 3));

    EXPECT_TRUE(HudRules::CheckCardTypeAmount(CardType::x_x_2));
    EXPECT_TRUE(HudRules::CheckCardTypeAmount(CardType::SpiderGwen));
    EXPECT_TRUE(HudRules::CheckCardTypeAmount(CardType::x_x_3));
    // Plus_1_M qualifies while Plus_1 does not, so similar names say nothing about membership.
    EXPECT_TRUE(HudRules::CheckCardTypeAmount(CardType::Plus_1_M));
    EXPECT_FALSE(HudRules::CheckCardTypeAmount(CardType::Plus_1));
    EXPECT_FALSE(HudRules::CheckCardTypeAmount(CardType::Plus_2));
    EXPECT_FALSE(HudRules::CheckCardTypeAmount(CardType::x_d_3));
}
