/*
 * Turns logout times, profile counts and catalogue rows into the HUD's offline coin amount and its
 * badge decisions. CardCheck takes the longest path: it filters records by type, finds each one's
 * catalogue row and compares owned copies with the next level's need. Nothing here keeps state or
 * changes the profile, so the calls need no order.
 */
#include "game/meta/HudRules.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "game/profile/Profile.h"

namespace Vexlore {

int64_t HudRules::OfflineHours(DateTime logOutTime, DateTime now) {
    // The cast truncates toward zero: 1 h 59 min counts as 1, and 59 minutes either way counts as
    // 0.
    return std::chrono::duration_cast<std::chrono::hours>(now - logOutTime).count();
}

int HudRules::OfflineRewardCoins(int64_t hours) {
    if (hours <= 0) return 0;
    // The cap is reached after 13 hours; clamping first keeps long absences from overflowing.
    const int64_t coins = std::min<int64_t>(hours, kOfflineCoinsCap) * kOfflineCoinsPerHour;
    // 12 hours pay 24000 in full; 13 hours would pay 26000 and are cut to 24001.
    return static_cast<int>(std::min<int64_t>(coins, kOfflineCoinsCap));
}

bool HudRules::IsCardCanUpdate(const CardInformation& record, const CardData& data, int ownedCopies) {
    const int level = record.currentLevel;
    if (level <= 0 || level >= data.maxLv) return false;
    // The list starts at level 1, so a level 3 card reads entry 2.
    const size_t step = static_cast<size_t>(level - 1);
    // A list shorter than maxLv makes the card not upgradable instead of reading past the end.
    if (step >= data.numCardNeedToNextLevel.size()) return false;
    return ownedCopies >= data.numCardNeedToNextLevel[step];
}

bool HudRules::CountsForCardBadge(CardType type) {
    switch (type) {
        case CardType::Plus_1:
        case CardType::Plus_2:
        case CardType::Plus_3:
        case CardType::Plus_4:
        case CardType::Plus_5:
        case CardType::Plus_6:
        case CardType::x_x_4:
        case CardType::x_x_5:
        case CardType::x_x_6:
        case CardType::x_d_2:
        case CardType::x_d_3:
            return false;
        default:
            return true;
    }
}

bool HudRules::CardCheck(bool cardTabUnlocked, int coins, const std::vector<CardInformation>& records,
                         const DataConfig& config) {
    if (!cardTabUnlocked) return false;
    if (coins >= kCardBadgeCoins) return true;
    for (const CardInformation& record : records) {
        if (!record.isUnlock || !CountsForCardBadge(record.cardType)) continue;
        const CardData* data = config.FindCard(record.cardType);
        // A record without a catalogue row is skipped, not treated as an error.
        if (!data || !data->canUpgrade) continue;
        if (IsCardCanUpdate(record, *data, Profile::GetCardCount(record.cardType))) return true;
    }
    return false;
}

// No rolls cost 1 soul and 3 rolls cost 7; a negative count is priced like 0.
int HudRules::NumSoulNeed(int countStatRolled) {
    // Worked out wide: a count far beyond play still gives a price instead of wrapping.
    const int64_t need = 2 * static_cast<int64_t>(std::max(countStatRolled, 0)) + 1;
    return static_cast<int>(std::min<int64_t>(need, INT32_MAX));
}

bool HudRules::HeroCheck(bool heroTabUnlocked, int souls, int countStatRolled) {
    return heroTabUnlocked && souls >= NumSoulNeed(countStatRolled);
}

// Compares the enum's numeric values, so reordering or renumbering CardType changes which types
// pass.
bool HudRules::CheckCardTypeAmount(CardType type) {
    const int v = static_cast<int>(type);
    return v > 48 ||
           (v >= static_cast<int>(CardType::x_x_2) && v <= static_cast<int>(CardType::SpiderGwen)) ||
           type == CardType::x_x_3;
}

}  // namespace Vexlore
