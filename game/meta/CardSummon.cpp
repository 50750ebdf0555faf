/*
 * Applies the summon rules to the profile's card records. Candidates filters the records, Draw
 * picks from that list by rarity odds, and GrantCopies and MoreAmountCard write the outcome back
 * to the profile. Draw itself changes no profile data, so its results count for nothing until they
 * are granted. CheckCanRoll works separately, from the coins and the same records.
 */
#include "game/meta/CardSummon.h"

#include "game/profile/Profile.h"

namespace Vexlore {

std::vector<CardType> CardSummon::Candidates(const DataConfig& config, std::optional<CardType> only) {
    std::vector<CardType> out;
    for (const CardInformation& record : Profile::ListCardInfo()) {
        if (!record.isUnlock || (only && record.cardType != *only)) continue;
        const CardData* data = config.FindCard(record.cardType);
        if (!data || !data->canUpgrade || record.currentLevel >= data->maxLv) continue;
        out.push_back(record.cardType);
    }
    return out;
}

std::vector<CardType> CardSummon::Draw(int count, const std::vector<CardType>& candidates,
                                       const DataConfig& config, const SummoningRateCollection& rates) {
    std::vector<CardType> results;
    if (candidates.empty()) return results;
    std::vector<CardRarity> rarities;
    for (CardType type : candidates) {
        const CardData* data = config.FindCard(type);
        // Each candidate gets an entry, even without a catalogue row, because the index rolled
        // below must point at the same card in both lists.
        rarities.push_back(data ? data->rarity : CardRarity::None);
    }
    for (int i = 0; i < count; ++i) {
        const int index = rates.RollCandidate(Profile::LevelCardCollection(), rarities);
        // An index outside the list adds nothing, so there can be fewer results than `count`; a
        // card can also appear more than once.
        if (index >= 0 && index < static_cast<int>(candidates.size())) results.push_back(candidates[index]);
    }
    return results;
}

void CardSummon::GrantCopies(const std::vector<CardType>& results) {
    for (CardType type : results) {
        Profile::SetCardCount(type, 1);
        if (Profile::TakeDataCharacter(type) <= 0) Profile::SaveDataCard(type, true, 1);
    }
}

void CardSummon::MoreAmountCard(int n, const SummoningRateCollection& rates) {
    const int level = Profile::LevelCardCollection();
    const int amount = Profile::AmountCardLevelCollection() + n;
    const int requirement = rates.GetSummoningCardRollRequires(level);
    if (amount < requirement) {
        Profile::SetAmountCardLevelCollection(amount);
        return;
    }
    // The surplus carries over: with 8 counted, n = 10 and a requirement of 15, 3 remain and the
    // level rises by one. At the highest level the requirement is still subtracted but the level
    // stays.
    Profile::SetAmountCardLevelCollection(amount > requirement ? amount - requirement : 0);
    if (level < rates.GetMaxLevel()) Profile::SetLevelCardCollection(level + 1);
}

int CardSummon::CopiesToMaxAll(const DataConfig& config) {
    int need = 0;
    for (const CardInformation& record : Profile::ListCardInfo()) {
        if (!record.isUnlock) continue;
        const CardData* data = config.FindCard(record.cardType);
        if (!data || !data->canUpgrade) continue;
        // Entry i - 1 is the cost of going from level i to i + 1. A card at level 3 with maxLv 5
        // adds entries 2 and 3; level 0 is counted from level 1.
        for (int i = std::max(record.currentLevel, 1); i <= data->maxLv - 1; ++i)
            if (static_cast<size_t>(i - 1) < data->numCardNeedToNextLevel.size())
                need += data->numCardNeedToNextLevel[i - 1];
    }
    return need;
}

CardSummon::RollState CardSummon::CheckCanRoll(int coins, const DataConfig& config) {
    RollState state;
    state.canOne = coins >= kPriceOne;
    const int need = CopiesToMaxAll(config);
    // With 1 to 4 copies left to need, ten draws are refused however many coins there are, while a
    // single draw stays possible.
    state.canTen = coins >= kPriceTen && !(need >= 1 && need <= 4);
    bool anyUnlocked = false, allAtMax = true;
    for (const CardInformation& record : Profile::ListCardInfo()) {
        if (!record.isUnlock) continue;
        anyUnlocked = true;
        if (record.currentLevel < config.MaxLv(record.cardType)) allAtMax = false;
    }
    state.allMaxed = anyUnlocked && allAtMax;
    if (state.allMaxed) state.canOne = state.canTen = false;
    return state;
}

}  // namespace Vexlore
