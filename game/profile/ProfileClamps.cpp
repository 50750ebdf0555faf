/*
 * Brings a loaded record's numbers back into the ranges the game expects and drops mission entries
 * that make no sense. Apply edits the record in place through one Clamper, whose flag gathers
 * whether anything changed. The caller uses that answer to log a warning and request a save.
 */
#include "game/profile/ProfileClamps.h"

#include <algorithm>

#include "game/util/Money.h"

namespace Vexlore {
namespace {

// The flag is only ever raised, so one correction anywhere is enough for Apply to return true.
class Clamper {
public:
    // Both bounds are allowed values, and low must not exceed high, as std::clamp requires.
    void Range(int32_t& value, int32_t low, int32_t high) {
        const int32_t clamped = std::clamp(value, low, high);
        if (clamped != value) {
            value = clamped;
            changed = true;
        }
    }
    void Count(int32_t& value) { Range(value, 0, ProfileClamps::kCountMax); }
    void Currency(int32_t& value) { Range(value, -Money::kLimit, Money::kLimit); }
    template <class T, class Bad>
    void DropIf(std::vector<T>& list, Bad bad) {
        const auto before = list.size();
        std::erase_if(list, bad);
        if (list.size() != before) changed = true;
    }

    bool changed = false;
};

// Takes a plain integer, so a number from a file that matches no mission type can be tested and
// refused.
bool IsMissionType(int32_t value) {
    return value >= static_cast<int32_t>(TypeMission::WinBattles) &&
           value <= static_cast<int32_t>(TypeMission::LoseBattles);
}

}  // namespace

bool ProfileClamps::Apply(UserData& d) {
    Clamper c;
    // A loss may take the coins below zero, so currencies keep their sign.
    c.Currency(d.nCoins);
    c.Currency(d.nGems);
    c.Currency(d.nSouls);
    c.Currency(d.nHammers);
    c.Range(d.level, 1, kCountMax);
    for (int32_t* count : {&d.playCount, &d.numStatRolled, &d.countKeyCollected, &d.indexReward,
                           &d.indexDailyReward, &d.maxIndexDailyReward, &d.progressBigReward, &d.starAmount,
                           &d.LevelCardInfo, &d.amountCardLevelCollection, &d.interCount})
        c.Count(*count);
    c.Range(d.LevelCardCollection, 1, kCountMax);
    // Spins bought with videos take the free count below zero.
    c.Range(d.spinAbleTime, -kCountMax, kCountMax);
    // An empty list would give an upper bound of -1, below the lower one. With three skins, an
    // index of 7 becomes 2.
    if (!d.skins.empty()) c.Range(d.currentSkin, 0, static_cast<int32_t>(d.skins.size()) - 1);

    for (CardInformation& card : d.cardData) c.Count(card.currentLevel);
    for (CardHeroInfo& talent : d.statCard) {
        c.Count(talent.currentLevel);
        c.Count(talent.currentOwn);
    }
    for (CardInfoCurrentCard& copies : d.listCardInfoCurrentCards) c.Count(copies.currentCardOwn);

    // Missions: only the six types, in the three slots.
    c.DropIf(d.listDoingMission, [](const CurrentMissionInfo& m) {
        return !IsMissionType(static_cast<int32_t>(m.typeMission)) || m.idSlot < 0 || m.idSlot > 2;
    });
    // Runs after the drop, so only missions that stay are corrected.
    for (CurrentMissionInfo& mission : d.listDoingMission) c.Count(mission.currentProgress);
    c.DropIf(d.listDailyMissionFinished,
             [](TypeMission type) { return !IsMissionType(static_cast<int32_t>(type)); });
    c.DropIf(d.listIndexDailyMission, [](int32_t type) { return !IsMissionType(type); });
    return c.changed;
}

}  // namespace Vexlore
