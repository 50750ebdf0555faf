/*
 * Follows the daily missions through their whole cycle: drawing them from a pool of types into
 * slots, tracking progress, claiming rewards, and clearing everything when the date changes. State
 * passes between the calls through the profile, while requests and rewards come from the shipped
 * configuration. Opening the panel fills the slots, a claim empties its slot and records the type
 * as finished, and the rollover resets both lists and refills the pool. Time comes from a clock
 * the tests set by hand, so a day boundary can be crossed exactly.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/meta/DailyMissions.h"
#include "game/profile/Profile.h"
#include "tests/game/meta/MetaTestData.h"
#include "tests/game/profile/ProfileFixture.h"

using namespace Vexlore;
using namespace std::chrono_literals;

namespace {

class DailyMissionsTest : public Testing::ProfileTest {
protected:
    void SetUp() override { SetNow(*ProfileTime::Make(2026, 12, 22, 14, 30, 0)); }
    // The closure reads now_ through the fixture, so it reports whatever time was set last. It
    // must not be called after the fixture is destroyed.
    void SetNow(DateTime now) {
        now_ = now;
        ProfileTime::SetClock([this] { return now_; });
    }
    // Refers to a configuration that is loaded once and shared between tests, so it has to stay
    // unmodified.
    const MetaConfig& config = Testing::ShippedMetaConfig();
    DateTime now_{};
};

// Slot numbers come back in the order the profile lists its missions; the comparisons below depend
// on that order as well as on the numbers.
std::vector<int> Slots() {
    std::vector<int> slots;
    for (const auto& m : Profile::TakeListMissionDoing()) slots.push_back(m.idSlot);
    return slots;
}

TEST_F(DailyMissionsTest, ANewProfileDrawsThreeMissionsAndKeepsThreeTypes) {
    const auto status = DailyMissions::PreparePanel(config);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2}));
    // The full pool has six types, as the rollover test shows, so drawing three leaves three.
    EXPECT_EQ(Profile::ListIndexDailyMission().size(), 3u);
    for (MissionStatus s : status) EXPECT_EQ(s, MissionStatus::Doing);
    // Three different types, none of them still in the pool.
    for (const auto& m : Profile::TakeListMissionDoing())
        for (int32_t left : Profile::ListIndexDailyMission())
            EXPECT_NE(static_cast<int32_t>(m.typeMission), left);
    // Opening again draws nothing more.
    DailyMissions::PreparePanel(config);
    // With all three slots taken, a second opening must neither add missions nor replace the ones
    // in progress.
    EXPECT_EQ(Profile::TakeListMissionDoing().size(), 3u);
}

TEST_F(DailyMissionsTest, APoolOfThreeDrawsTwo) {
    // A pool of three fills only slots 0 and 1 and keeps one type back, so the number drawn
    // depends on how many types are left.
    Profile::SetListIndexDailyMission({1, 3, 4});
    DailyMissions::PreparePanel(config);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Profile::ListIndexDailyMission().size(), 1u);
}

TEST_F(DailyMissionsTest, NothingIsDrawnOnceToday_sMissionsHaveBeenClaimed) {
    // One finished entry is enough to stop the automatic draw, even though every slot is empty.
    // Without this rule, claiming the missions and reopening the panel would hand out another set
    // on the same day.
    Profile::AddDailyMissionFinished(TypeMission::WinBattles);
    const auto status = DailyMissions::PreparePanel(config);
    EXPECT_TRUE(Profile::TakeListMissionDoing().empty());
    for (MissionStatus s : status) EXPECT_EQ(s, MissionStatus::Empty);
    // The draw-by-video button still fills an empty slot from the pool.
    EXPECT_TRUE(DailyMissions::AddMission(1));
    EXPECT_EQ(DailyMissions::StatusOf(1, config), MissionStatus::Doing);
    EXPECT_FALSE(DailyMissions::AddMission(1));  // taken
    Profile::SetListIndexDailyMission({});
    EXPECT_FALSE(DailyMissions::AddMission(2));  // nothing left to draw
}

TEST_F(DailyMissionsTest, ClaimsPayOnceOrThreeTimesWithAStar) {
    // FindMission returns a pointer that is dereferenced at once, so the shipped configuration
    // must contain both types.
    const MissionInfo& spiders = *config.FindMission(TypeMission::KillSpiders);
    const MissionInfo& plus = *config.FindMission(TypeMission::UsePlusCard);
    // The payout checks below rely on these two kinds: typeReward 0 is paid in coins and 1 in
    // gems. Asserting them first makes a change in the data show up here and not as a wrong
    // balance.
    ASSERT_EQ(spiders.typeReward, 0);
    ASSERT_EQ(plus.typeReward, 1);
    // One short of the request, so the slot is still Doing and the claim that follows must pay
    // neither coins nor a star.
    Profile::AddDailyMissionDoing(0, TypeMission::KillSpiders, spiders.amountRequest - 1);
    Profile::AddDailyMissionDoing(1, TypeMission::UsePlusCard, 0);
    EXPECT_EQ(DailyMissions::StatusOf(0, config), MissionStatus::Doing);
    EXPECT_EQ(DailyMissions::Claim(0, 1, config), 0);  // not finished: nothing paid
    EXPECT_EQ(Profile::StarAmount(), 0);

    Profile::SaveDailyMissionDoing(TypeMission::KillSpiders, spiders.amountRequest + 4);  // not capped
    EXPECT_EQ(DailyMissions::StatusOf(0, config), MissionStatus::Finished);
    // The multiplier applies to the reward alone: a claim times three pays three rewards but still
    // adds a single star. The claim also moves the type to the finished list and frees slot 0.
    EXPECT_EQ(DailyMissions::Claim(0, 3, config), 3 * spiders.amountReward);
    EXPECT_EQ(Profile::CoinAmount(), 3 * spiders.amountReward);
    EXPECT_EQ(Profile::StarAmount(), 1);
    EXPECT_EQ(Profile::TakeListMissionFinish(), std::vector<TypeMission>{TypeMission::KillSpiders});
    EXPECT_EQ(DailyMissions::StatusOf(0, config), MissionStatus::Empty);

    // Finishing by video, then a plain claim of a gem mission.
    EXPECT_TRUE(DailyMissions::FinishMission(1, config));
    // FinishMission took this mission from no progress to claimable, and the claim then pays gems
    // and brings the second star.
    EXPECT_EQ(DailyMissions::Claim(1, 1, config), plus.amountReward);
    EXPECT_EQ(Profile::GemAmount(), plus.amountReward);
    EXPECT_EQ(Profile::StarAmount(), 2);
}

TEST_F(DailyMissionsTest, TheRedDotFollowsTheLastMission) {
    // There are three outcomes: no value when no mission exists, otherwise true or false. A caller
    // must not treat the missing value as false.
    EXPECT_FALSE(DailyMissions::AnyMissionFinished(config).has_value());  // none: the dot keeps its state
    const int win = config.FindMission(TypeMission::WinBattles)->amountRequest;
    Profile::AddDailyMissionDoing(0, TypeMission::WinBattles, win);
    EXPECT_EQ(DailyMissions::AnyMissionFinished(config), true);
    // Slot 0 is still finished, yet the answer turns false because the unfinished mission in slot
    // 1 comes last. The result is not an "any of them" test, whatever the method's name suggests.
    Profile::AddDailyMissionDoing(1, TypeMission::CollectCards, 0);
    EXPECT_EQ(DailyMissions::AnyMissionFinished(config), false);
}

TEST_F(DailyMissionsTest, ALossCountsOnlyForALoseMission) {
    Profile::AddDailyMissionDoing(0, TypeMission::LoseBattles, 0);
    Profile::AddDailyMissionDoing(1, TypeMission::WinBattles, 0);
    // Both missions start at zero, so a loss credited to the wrong type would show up in slot 1.
    DailyMissions::BankLoss();
    EXPECT_EQ(DailyMissions::MissionIn(0)->currentProgress, 1);
    EXPECT_EQ(DailyMissions::MissionIn(1)->currentProgress, 0);
    // A single loss already completes this mission with the shipped request.
    EXPECT_EQ(DailyMissions::StatusOf(0, config), MissionStatus::Finished);
}

TEST_F(DailyMissionsTest, TheRolloverStartsANewDay) {
    // The first time: the first login is stamped and the calendar starts at day 0.
    EXPECT_FALSE(DailyMissions::DailyRollover());
    EXPECT_EQ(Profile::IndexDailyReward(), 0);
    EXPECT_EQ(Profile::MaxIndexDailyReward(), 0);
    DailyMissions::PreparePanel(config);
    // Marks the wheel's spins as used up, so that the reset to 2 after midnight can be told apart
    // from an untouched value.
    Profile::SetCheckTimeSpinWheel(-1);
    const int request = config.FindMission(Profile::TakeListMissionDoing()[0].typeMission)->amountRequest;
    // Fills the progress of the first drawn mission, whichever type came up, so the claim succeeds
    // and leaves a finished entry for the rollover to clear.
    Profile::SaveDailyMissionDoing(Profile::TakeListMissionDoing()[0].typeMission, request);
    DailyMissions::Claim(0, 1, config);
    Profile::SetIndexDailyReward(1);  // today's slot claimed

    // Later the same day: nothing changes.
    SetNow(*ProfileTime::Make(2026, 12, 22, 23, 59, 59));
    // One second before midnight is still the same date; fewer than ten hours have passed since
    // the first call. Two seconds later the date differs, and that alone starts the new day.
    EXPECT_FALSE(DailyMissions::DailyRollover());
    EXPECT_EQ(Profile::CheckTimeSpinWheel(), -1);

    // Just past midnight: a new day.
    SetNow(*ProfileTime::Make(2026, 12, 23, 0, 0, 1));
    EXPECT_TRUE(DailyMissions::DailyRollover());
    EXPECT_EQ(Profile::MaxIndexDailyReward(), 1);
    EXPECT_EQ(Profile::IndexDailyReward(), 1);  // 2, brought back to today's slot
    EXPECT_EQ(Profile::CheckTimeSpinWheel(), 2);
    // Both lists have to be emptied: a leftover finished entry would keep PreparePanel from
    // drawing the new set.
    EXPECT_TRUE(Profile::TakeListMissionDoing().empty());
    EXPECT_TRUE(Profile::TakeListMissionFinish().empty());
    EXPECT_EQ(Profile::ListIndexDailyMission().size(), 6u);
    // A new set is drawn when the panel opens.
    DailyMissions::PreparePanel(config);
    EXPECT_EQ(Profile::TakeListMissionDoing().size(), 3u);

    // A day without a claim still moves the calendar on a slot.
    SetNow(*ProfileTime::Make(2026, 12, 25, 9, 0, 0));
    // The date jumps from the 23rd to the 25th, but the calendar advances by one slot, from 1 to
    // 2. Missed dates are not counted individually.
    EXPECT_TRUE(DailyMissions::DailyRollover());
    EXPECT_EQ(Profile::MaxIndexDailyReward(), 2);
    EXPECT_EQ(Profile::IndexDailyReward(), 2);
}

TEST_F(DailyMissionsTest, Countdowns) {
    // The plain form leaves single digits unpadded and puts spaces around the colons. The padded
    // form uses two digits per part and shows a negative duration as zero.
    EXPECT_EQ(DailyMissions::CountdownPlain(9h + 5min + 7s), "9 : 5 : 7");
    EXPECT_EQ(DailyMissions::CountdownPadded(9h + 5min + 7s), "09:05:07");
    EXPECT_EQ(DailyMissions::CountdownPadded(-3s), "00:00:00");
    Profile::SaveTimeLoginToday(ProfileTime::Today());
    // The fixture's clock stands at 14:30, which leaves 9 h 30 min until midnight.
    EXPECT_EQ(DailyMissions::UntilNextDay(ProfileTime::Now()), 9h + 30min);
}

}  // namespace
