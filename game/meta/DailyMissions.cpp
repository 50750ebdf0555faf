/*
 * Runs the daily missions directly on the static Profile store and keeps no state of its own. A
 * drawn type leaves the pool, sits in the in-progress list under its slot number, and moves to the
 * finished list when claimed. Whether a mission is finished is never stored: its progress is
 * compared with the config row's request each time. DailyRollover starts the lists over and
 * refills the pool, and the countdowns measure the time left from the login day it saved.
 */
#include "game/meta/DailyMissions.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Random.h"
#include "game/profile/Profile.h"
#include "game/util/Money.h"

namespace Vexlore {
namespace {

// Relies on mission types being numbered from zero without gaps, because DrawFromPool casts these
// numbers straight back to the enum.
std::vector<int32_t> AllMissionTypes() {
    std::vector<int32_t> all;
    for (int i = 0; i < EnumCount<TypeMission>(); ++i) all.push_back(i);
    return all;
}

// Takes a uniform random type out of the pool.
std::optional<TypeMission> DrawFromPool() {
    // The pool is edited as a local copy, so the erase reaches the profile only through the setter
    // below; without that call the same type could be drawn twice.
    std::vector<int32_t> pool = Profile::ListIndexDailyMission();
    if (pool.empty()) return std::nullopt;
    const int at = Engine::Random::Range(0, static_cast<int>(pool.size()));
    const TypeMission type = static_cast<TypeMission>(pool[static_cast<size_t>(at)]);
    pool.erase(pool.begin() + at);
    Profile::SetListIndexDailyMission(std::move(pool));
    return type;
}

}  // namespace

std::optional<CurrentMissionInfo> DailyMissions::MissionIn(int slot) {
    for (const CurrentMissionInfo& m : Profile::TakeListMissionDoing())
        if (m.idSlot == slot) return m;
    return std::nullopt;
}

bool DailyMissions::PoolEmpty() {
    return Profile::ListIndexDailyMission().empty();
}

MissionStatus DailyMissions::StatusOf(int slot, const MetaConfig& config) {
    const auto mission = MissionIn(slot);
    if (!mission) return MissionStatus::Empty;
    const MissionInfo* row = config.FindMission(mission->typeMission);
    // A type without a config row stays Doing whatever its progress. Meeting the request exactly
    // is enough: 5 of 5 is Finished, 4 of 5 is not.
    if (row && mission->currentProgress >= row->amountRequest) return MissionStatus::Finished;
    return MissionStatus::Doing;
}

std::array<MissionStatus, DailyMissions::kSlots> DailyMissions::PreparePanel(const MetaConfig& config) {
    // Nothing in progress on a day with nothing claimed yet: a fresh set, half the pool rounded
    // up and at most three.
    if (Profile::TakeListMissionDoing().empty() && !PoolEmpty() && Profile::TakeListMissionFinish().empty()) {
        // The size is read again on each pass while the draws shrink the pool, and that is what
        // gives the half. With 4 types, 0 < 3 and 1 < 3 pass and 2 < 2 stops after two draws; with
        // 5, 2 < 3 still holds and three are drawn.
        for (int s = 0; s < std::min<int>(kSlots, static_cast<int>(Profile::ListIndexDailyMission().size()));
             ++s) {
            const auto type = DrawFromPool();
            if (!type) break;
            Profile::AddDailyMissionDoing(s, *type, 0);
        }
    }
    std::array<MissionStatus, kSlots> status{};
    for (int s = 0; s < kSlots; ++s) status[static_cast<size_t>(s)] = StatusOf(s, config);
    return status;
}

bool DailyMissions::AddMission(int slot) {
    // Checked before the draw, because a drawn type has already left the pool and a later refusal
    // would lose it.
    if (slot < 0 || slot >= kSlots || MissionIn(slot)) return false;
    const auto type = DrawFromPool();
    if (!type) return false;
    Profile::AddDailyMissionDoing(slot, *type, 0);
    return true;
}

bool DailyMissions::FinishMission(int slot, const MetaConfig& config) {
    const auto mission = MissionIn(slot);
    if (!mission) return false;
    const MissionInfo* row = config.FindMission(mission->typeMission);
    if (!row) return false;
    // The larger value is saved so that progress past the request is not lowered: 4 of 10 becomes
    // 10, while 12 of 10 stays 12.
    Profile::SaveDailyMissionDoing(mission->typeMission,
                                   std::max(mission->currentProgress, row->amountRequest));
    return true;
}

int DailyMissions::Claim(int slot, int times, const MetaConfig& config) {
    // Finished implies both a mission in the slot and a config row for it, which is what allows
    // the two unchecked dereferences below.
    if (StatusOf(slot, config) != MissionStatus::Finished) return 0;
    const CurrentMissionInfo mission = *MissionIn(slot);
    const MissionInfo& row = *config.FindMission(mission.typeMission);
    Profile::SetStarAmount(Money::Add(Profile::StarAmount(), 1));
    Profile::RemoveDailyMissionDoing(mission.typeMission);
    Profile::AddDailyMissionFinished(mission.typeMission);
    // The multiplier applies to the reward only, so a tripled claim still earns a single star.
    const int paid = Money::Times(times, row.amountReward);
    if (row.typeReward == 1)
        Profile::SetGemAmount(Money::Add(Profile::GemAmount(), paid));
    else
        Profile::SetCoinAmount(Money::Add(Profile::CoinAmount(), paid));
    return paid;
}

void DailyMissions::ClaimBigReward() {
    Profile::SaveDataCard(kBigRewardCard, true, 1);
}

void DailyMissions::FinishTutorial() {
    Profile::SetIsTutorialDailyMission(true);
    Profile::SetCoinAmount(Money::Add(Profile::CoinAmount(), 1));
    Profile::SetStarAmount(Money::Add(Profile::StarAmount(), 1));
}

std::optional<bool> DailyMissions::AnyMissionFinished(const MetaConfig& config) {
    std::optional<bool> shown;
    for (const CurrentMissionInfo& m : Profile::TakeListMissionDoing()) {
        const MissionInfo* row = config.FindMission(m.typeMission);
        shown = row && m.currentProgress >= row->amountRequest;
    }
    return shown;
}

// Progress may run past the request; StatusOf compares with >=, so such a mission stays Finished.
void DailyMissions::BankLoss() {
    for (const CurrentMissionInfo& m : Profile::TakeListMissionDoing())
        if (m.typeMission == TypeMission::LoseBattles)
            Profile::SaveDailyMissionDoing(m.typeMission, Money::Add(m.currentProgress, 1));
}

bool DailyMissions::DailyRollover() {
    Profile::CreateTimeFirstLogin();
    const DateTime loginDay = Profile::TakeTimeLoginToday();
    const DateTime today = ProfileTime::Today();
    // A clock set back gives a negative difference and also counts as the same day. An absence of
    // several days passes here once, so the calendar moves on by one day, not by the number
    // missed.
    if (today - loginDay < std::chrono::days(1)) return false;
    Profile::SaveTimeLoginToday(today);
    Profile::SetMaxIndexDailyReward(Profile::MaxIndexDailyReward() + 1);
    Profile::SetIndexDailyReward(Profile::IndexDailyReward() + 1);
    Profile::SetCheckTimeSpinWheel(2);
    Profile::ClearListMission();
    // Each day offers the whole set of mission types again; a pool that only ever shrank would
    // leave the panel empty from the third day on.
    Profile::SetListIndexDailyMission(AllMissionTypes());
    // A claim has already moved the index one past the maximum. From index 1 and maximum 0 the
    // steps above give 2 and 1, and the cap brings the index back to 1, claimable today. An
    // unclaimed 0 and 0 becomes 1 and 1, so the missed slot is passed over.
    if (Profile::IndexDailyReward() > Profile::MaxIndexDailyReward())
        Profile::SetIndexDailyReward(Profile::MaxIndexDailyReward());
    return true;
}

std::chrono::seconds DailyMissions::UntilNextDay(DateTime now) {
    const DateTime next = Profile::TakeTimeLoginToday() + std::chrono::days(1);
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(next - now);
    // The difference is negative once the next day has begun and the rollover has not run yet.
    return std::max(left, std::chrono::seconds(0));
}

namespace {
struct Hms {
    long long h, m, s;
};
Hms Split(std::chrono::seconds left) {
    const long long total = std::max<long long>(left.count(), 0);
    // Hours are not wrapped into days: 3725 seconds give 1, 2, 5 and 90061 seconds give 25, 1, 1.
    return {total / 3600, total / 60 % 60, total % 60};
}
}  // namespace

std::string DailyMissions::CountdownPlain(std::chrono::seconds left) {
    const Hms t = Split(left);
    return std::to_string(t.h) + " : " + std::to_string(t.m) + " : " + std::to_string(t.s);
}

std::string DailyMissions::CountdownPadded(std::chrono::seconds left) {
    const Hms t = Split(left);
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", t.h, t.m, t.s);
    return text;
}

}  // namespace Vexlore
