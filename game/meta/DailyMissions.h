#pragma once
// The rules of the daily missions, the daily rollover and the day countdowns, on the profile alone:
// the mission panel shows what these say, and a bot can play them without a screen.
#include <array>
#include <optional>
#include <string>

#include "game/meta/MetaConfig.h"
#include "game/profile/ProfileTime.h"
#include "game/profile/record/CurrentMissionInfo.h"

namespace Vexlore {

#define VEX_MISSION_STATUS(X) X(Empty) X(Doing) X(Finished)
VEX_DECLARE_ENUM(MissionStatus, VEX_MISSION_STATUS)
#undef VEX_MISSION_STATUS

class DailyMissions {
public:
    static constexpr int kSlots = 3;
    static constexpr int kBigRewardStars = 30;
    // Unlocked by the 30-star bonus.
    static constexpr CardType kBigRewardCard = CardType::SpiderMiles;

    // The panel opening: draws missions when none is in progress and today's list allows it, and
    // gives each slot its status.
    static std::array<MissionStatus, kSlots> PreparePanel(const MetaConfig& config);
    // A slot's status from the profile: Empty without a mission, Finished once its progress
    // reaches the request.
    static MissionStatus StatusOf(int slot, const MetaConfig& config);
    // The mission in progress of a slot, if any.
    static std::optional<CurrentMissionInfo> MissionIn(int slot);
    static bool PoolEmpty();

    // Draws a mission from the pool into an empty slot (the draw-by-video button); false when
    // there is nothing to draw or the slot is taken.
    static bool AddMission(int slot);
    // The finish-by-video button: the slot's mission jumps to its request.
    static bool FinishMission(int slot, const MetaConfig& config);
    // Claims a finished mission `times` times over (1, or 3 after a video): one star, the
    // reward, the type moves to today's finished list. The amount paid, 0 when nothing is claimable.
    static int Claim(int slot, int times, const MetaConfig& config);
    static void ClaimBigReward();
    // The panel's first-time overlay: one coin and one star to show how claiming feels.
    static void FinishTutorial();

    // The HUD's red dot: the last mission in progress decides; none in progress leaves it alone.
    static std::optional<bool> AnyMissionFinished(const MetaConfig& config);

    // A lost level counts for a "lose battles" mission (nothing else banks on a loss).
    static void BankLoss();

    // Run when the HUD opens at level counter 3 and above: on a new day the missions start over,
    // the calendar moves on a day and the wheel gets its two free spins back. True on a new day.
    static bool DailyRollover();

    // Time left until the next day (the stored login day + 1 day - now), never below zero.
    static std::chrono::seconds UntilNextDay(DateTime now);
    // "9 : 5 : 7": hours, minutes, seconds without leading zeros (the mission panel).
    static std::string CountdownPlain(std::chrono::seconds left);
    // "09:05:07" (the calendar and the wheel).
    static std::string CountdownPadded(std::chrono::seconds left);
};

}  // namespace Vexlore
