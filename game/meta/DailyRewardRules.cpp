/*
 * Decides whether today's calendar slot can be claimed and pays it into the profile. Two stored
 * indices carry the state: they are equal while today's slot is open, and a claim pushes the day
 * index one past the maximum.
 */
#include "game/meta/DailyRewardRules.h"

#include <cmath>

#include "game/profile/Profile.h"
#include "game/util/Money.h"

namespace Vexlore {

bool DailyRewardRules::CanClaimToday() {
    const int index = Profile::IndexDailyReward();
    // After the last slot is claimed a new day can make both indices 7, so equality alone would
    // not end the calendar.
    return index == Profile::MaxIndexDailyReward() && index >= 0 && index < kDays;
}

bool DailyRewardRules::ShownAtOpen() {
    return Profile::IndexDailyReward() <= Profile::MaxIndexDailyReward();
}

bool DailyRewardRules::OffersBonus(int id) {
    return id == 0 || id == 2 || id == 3 || id == 5;
}

bool DailyRewardRules::Claim(const DailyRewardSlot& slot, int multiBonus) {
    if (!CanClaimToday() || slot.id != Profile::IndexDailyReward()) return false;
    Profile::SetIndexDailyReward(Profile::IndexDailyReward() + 1);
    // The fraction is dropped: 2.9 pays 2.
    const int amount = Money::Times(1.0, static_cast<int64_t>(std::trunc(slot.amountIncome)));
    // On a card day with a multiplier of 2, a locked card is unlocked by the first pass and gains
    // a copy on the second.
    for (int i = 0; i < multiBonus; ++i) {
        switch (slot.id) {
            case 0:
            case 3:
                Profile::SetCoinAmount(Money::Add(Profile::CoinAmount(), amount));
                break;
            case 2:
            case 5:
                Profile::SetGemAmount(Money::Add(Profile::GemAmount(), amount));
                break;
            default:
                AddCard(slot.cardRewardType);
                break;
        }
    }
    return true;
}

void DailyRewardRules::AddCard(CardType type) {
    bool unlocked = false;
    Profile::CheckDataCardIsUnlock(type, unlocked);
    if (!unlocked)
        Profile::SaveDataCard(type, true, Profile::TakeDataCharacter(type));
    else
        Profile::SetCardCount(type, 1);
}

}  // namespace Vexlore
