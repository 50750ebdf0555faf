/*
 * Exercises the login calendar, where one profile index marks the next slot to claim and a second
 * one the furthest slot opened so far. A claim pays out and advances the first index, which closes
 * the calendar until a new day raises the second. Tests that need a later day set both indices
 * directly and do not play through the days before it.
 */
#include <gtest/gtest.h>

#include "game/meta/DailyRewardRules.h"
#include "game/profile/Profile.h"
#include "tests/game/meta/MetaTestData.h"
#include "tests/game/profile/ProfileFixture.h"

using namespace Vexlore;

namespace {

class DailyRewardRulesTest : public Testing::ProfileTest {
protected:
    const MetaConfig& config = Testing::ShippedMetaConfig();
    const DailyRewardSlot& Day(int id) { return *config.FindDay(id); }
};

TEST_F(DailyRewardRulesTest, TheFirstDayDoublesItsCoinsWithTheVideoAndClaimsOnce) {
    ASSERT_TRUE(DailyRewardRules::CanClaimToday());
    ASSERT_TRUE(DailyRewardRules::OffersBonus(0));
    const int amount = static_cast<int>(Day(0).amountIncome);
    EXPECT_TRUE(DailyRewardRules::Claim(Day(0), 2));
    EXPECT_EQ(Profile::CoinAmount(), 2 * amount);
    EXPECT_EQ(Profile::IndexDailyReward(), 1);
    EXPECT_FALSE(DailyRewardRules::ShownAtOpen());
    // Once a day.
    EXPECT_FALSE(DailyRewardRules::CanClaimToday());
    // Repeating the claimed day and reaching ahead to the next one are both refused, and the
    // balance must stay as it was.
    EXPECT_FALSE(DailyRewardRules::Claim(Day(0), 1));
    EXPECT_FALSE(DailyRewardRules::Claim(Day(1), 1));
    EXPECT_EQ(Profile::CoinAmount(), 2 * amount);
}

TEST_F(DailyRewardRulesTest, TheDayDecidesThePayNotWhatTheSlotShows) {
    // Works on a copy because the configuration is shared. Only the displayed type is changed to
    // gems, yet coins are paid.
    DailyRewardSlot shownAsGems = Day(0);
    shownAsGems.typeReward = TypeReward::Gem;
    EXPECT_TRUE(DailyRewardRules::Claim(shownAsGems, 1));
    EXPECT_EQ(Profile::CoinAmount(), static_cast<int>(shownAsGems.amountIncome));
    EXPECT_EQ(Profile::GemAmount(), 0);
}

TEST_F(DailyRewardRulesTest, CardDaysUnlockOrAddACopy) {
    EXPECT_FALSE(DailyRewardRules::OffersBonus(4));
    const CardType card = Day(4).cardRewardType;
    // The card starts out locked, so the day's reward is spent on unlocking it. Later grants find
    // it unlocked and each add one copy.
    Profile::CreateDataCard(card, false, 1);
    Profile::SetIndexDailyReward(4);
    Profile::SetMaxIndexDailyReward(4);
    EXPECT_TRUE(DailyRewardRules::Claim(Day(4), 1));
    bool unlocked = false;
    EXPECT_TRUE(Profile::CheckDataCardIsUnlock(card, unlocked));
    EXPECT_EQ(Profile::GetCardCount(card), 0);  // unlocked, no copy

    DailyRewardRules::AddCard(card);
    DailyRewardRules::AddCard(card);
    DailyRewardRules::AddCard(card);
    EXPECT_EQ(Profile::GetCardCount(card), 3);
    DailyRewardRules::AddCard(card);
    EXPECT_EQ(Profile::GetCardCount(card), 4);
}

TEST_F(DailyRewardRulesTest, TheCalendarIsOverFromTheEighthDay) {
    // The seven slots have ids 0 to 6, so index 7 lies past the last one. The panel still opens,
    // but even the last slot can no longer be claimed.
    Profile::SetIndexDailyReward(7);
    Profile::SetMaxIndexDailyReward(7);
    EXPECT_FALSE(DailyRewardRules::CanClaimToday());
    EXPECT_TRUE(DailyRewardRules::ShownAtOpen());
    EXPECT_FALSE(DailyRewardRules::Claim(Day(6), 1));
    EXPECT_EQ(Profile::IndexDailyReward(), 7);
}

}  // namespace
