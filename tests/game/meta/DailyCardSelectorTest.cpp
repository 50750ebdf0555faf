/*
 * Pins down how the daily card picks are made, kept and renewed, on a sandboxed profile holding
 * two common cards, Sword and Shield, and one rare card, Bee. The clock is frozen and moved by
 * whole days, because the date decides whether stored picks still hold. Scripted random values
 * make a pick predictable where the exact card matters. The picks and their bought flags live in
 * the profile, so successive calls within a test build on what earlier ones saved.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>

#include "engine/base/Random.h"
#include "game/meta/DailyCardSelector.h"
#include "game/profile/Profile.h"
#include "tests/game/profile/ProfileFixture.h"

using namespace Vexlore;
using namespace std::chrono_literals;

namespace {

class DailyCardSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto [type, rarity] :
             {std::pair{CardType::Sword, CardRarity::Common}, std::pair{CardType::Shield, CardRarity::Common},
              std::pair{CardType::Bee, CardRarity::Rare}}) {
            CardData c;
            c.cardType = type;
            c.rarity = rarity;
            c.maxLv = 20;
            c.canUpgrade = true;
            config.collectionCard.push_back(c);
            Profile::CreateDataCard(type, true, 1);
        }
        SetDay(0);
    }
    // The closure holds its own copy of the computed time, so the clock stands still until the
    // next call. Day 0 is 20 December at 10:00 and day 1 is the 21st at the same hour.
    void SetDay(int day) {
        const DateTime now = *ProfileTime::Make(2026, 12, 20, 10, 0, 0) + std::chrono::days(day);
        ProfileTime::SetClock([now] { return now; });
    }
    Testing::ProfileSandbox sandbox;
    DataConfig config;
};

}  // namespace

TEST_F(DailyCardSelectorTest, TheTalentRarityFollowsTheFiftyThirtyTwentyRows) {
    struct Case {
        int r;
        CardRarity rarity;
    };
    // Both ends of each band are checked: 0 to 49 is common (50 values), 50 to 79 rare (30) and 80
    // to 99 epic (20).
    for (const Case& c :
         {Case{0, CardRarity::Common}, Case{49, CardRarity::Common}, Case{50, CardRarity::Rare},
          Case{79, CardRarity::Rare}, Case{80, CardRarity::Epic}, Case{99, CardRarity::Epic}})
        EXPECT_EQ(DailyCardSelector::RarityForDraw(c.r), c.rarity) << c.r;
}

TEST_F(DailyCardSelectorTest, APickHoldsForTheDay) {
    // The leading 0.9 over the two common cards falls in the upper half, which gives the second
    // one, Shield.
    Engine::Random::Inject(std::make_shared<Engine::ScriptedRandomSource>(std::deque<float>{0.9f, 0.f, 0.f}));
    const CardType common = DailyCardSelector::GetDailyCommonCard(config);
    EXPECT_EQ(common, CardType::Shield);
    EXPECT_FALSE(Profile::IsFristOpenDailyCard());
    EXPECT_EQ(DailyCardSelector::GetDailyCommonCard(config), CardType::Shield);
    EXPECT_EQ(DailyCardSelector::GetDailyRareCard(config), CardType::Bee);
}

TEST_F(DailyCardSelectorTest, NoCommonCardGivesPickZeroAndTheWarning) {
    // Each common card is ruled out for a different reason: Sword is locked, and Shield already
    // stands at its maxLv of 20.
    Profile::SaveDataCard(CardType::Sword, false, 1);
    Profile::SaveDataCard(CardType::Shield, true, 20);
    Engine::LogCapture log;
    EXPECT_EQ(DailyCardSelector::GetDailyCommonCard(config), CardType::Plus_1);
    EXPECT_TRUE(log.Contains("No valid cards available for daily summon."));
}

TEST_F(DailyCardSelectorTest, EveryPickAndItsBoughtFlagRenewOnANewDay) {
    DailyCardSelector::TakePicks(config);
    Profile::SetIsBuyDailyCard(true);
    Profile::SetIsBuyDailyCardRare(true);
    Profile::SetIsBuyDailyCardTalent(true);
    DailyCardSelector::TakePicks(config);  // the same day: still bought
    EXPECT_TRUE(Profile::IsBuyDailyCard());
    EXPECT_TRUE(Profile::IsBuyDailyCardRare());
    EXPECT_TRUE(Profile::IsBuyDailyCardTalent());
    SetDay(1);
    DailyCardSelector::TakePicks(config);
    EXPECT_FALSE(Profile::IsBuyDailyCard());
    EXPECT_FALSE(Profile::IsBuyDailyCardRare());
    EXPECT_FALSE(Profile::IsBuyDailyCardTalent());
    // Only the dates are compared, since renewal depends on the calendar day and not on the hour.
    EXPECT_EQ(ProfileTime::DateOf(Profile::LastRandomDate()), ProfileTime::DateOf(ProfileTime::Now()));
}
