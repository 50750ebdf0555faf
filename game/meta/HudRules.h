#pragma once
// The global HUD's rules that read only the profile and the card catalogue: the offline reward and
// the notification badges. GlobalUI shows what these say.
#include <cstdint>
#include <vector>

#include "game/data/CardData.h"
#include "game/data/DataConfig.h"
#include "game/profile/ProfileTime.h"
#include "game/profile/record/CardInformation.h"

namespace Vexlore {

class HudRules {
public:
    static constexpr int kOfflineCoinsPerHour = 2000;
    static constexpr int kOfflineCoinsCap = 24001;
    // Coins that always light the card badge.
    static constexpr int kCardBadgeCoins = 100;

    // Whole hours from the logout time to now (negative when the clock went back).
    static int64_t OfflineHours(DateTime logOutTime, DateTime now);
    // min(hours x 2000, 24001), never below 0.
    static int OfflineRewardCoins(int64_t hours);

    // A card can level up: level above 0 and below maxLv, and enough copies for the next level.
    static bool IsCardCanUpdate(const CardInformation& record, const CardData& data, int ownedCopies);
    // Cards whose level-up lights the badge: unlocked, upgradable, not a plain amount or multiply
    // card (Plus_1 to Plus_6, x_x_4 to x_x_6, x_d_2, x_d_3).
    static bool CountsForCardBadge(CardType type);
    // The card badge: the Card tab is there and unlocked, and either coins reach 100 or some card
    // that counts can level up.
    static bool CardCheck(bool cardTabUnlocked, int coins, const std::vector<CardInformation>& records,
                          const DataConfig& config);
    // Souls needed for the next hero summon: 2 x rolls so far + 1.
    static int NumSoulNeed(int countStatRolled);
    // The hero badge: the Hero tab is there and unlocked, and souls reach the next summon.
    static bool HeroCheck(bool heroTabUnlocked, int souls, int countStatRolled);
    // Types above 48, x_x_2 to SpiderGwen, and x_x_3.
    static bool CheckCardTypeAmount(CardType type);
};

}  // namespace Vexlore
