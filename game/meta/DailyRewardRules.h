#pragma once
// The seven-day login calendar's rules on the profile alone (the calendar panel shows them).
#include "game/meta/MetaConfig.h"

namespace Vexlore {

class DailyRewardRules {
public:
    static constexpr int kDays = 7;

    // Today's slot can be claimed: not yet claimed today, and the calendar is not over.
    static bool CanClaimToday();
    // The calendar opens with the HUD unless today's slot is claimed.
    static bool ShownAtOpen();
    // Coin and gem days (ids 0, 2, 3, 5) offer the doubling video first; card days pay at once.
    static bool OffersBonus(int id);
    // Claims today's slot `multiBonus` times over: coins on days 0 and 3, gems on 2 and 5, the
    // slot's card on 1, 4 and 6 (the day decides, not what the slot shows). False when today's
    // slot is not claimable.
    static bool Claim(const DailyRewardSlot& slot, int multiBonus);
    // A locked card unlocks at its current level; an unlocked one gains a copy.
    static void AddCard(CardType type);
};

}  // namespace Vexlore
