/*
 * Answers level lookups for card summons and draws a candidate from the odds. RollCandidate finds
 * the level's row, turns it into one weight per candidate and hands the draw to
 * RollRatioConfig::RollRarity.
 */
#include "game/data/SummoningRateCollection.h"

#include <algorithm>

#include "game/data/RollRatioConfig.h"

namespace Vexlore {

const CardRateData* SummoningRateCollection::GetCardRateData(int level) const {
    auto it = cardRateData.find(level);
    if (it != cardRateData.end()) return &it->second;
    if (cardRateData.empty()) return nullptr;
    // The map is sorted, so this is the highest level. Gaps land here too: with rows 1, 2 and 5,
    // level 3 gets row 5.
    return &cardRateData.rbegin()->second;
}

int SummoningRateCollection::GetSummoningCardRollRequires(int level) const {
    auto it = SummoningCardRollRequires.find(level);
    return it == SummoningCardRollRequires.end() ? 0 : it->second;
}

int SummoningRateCollection::GetMaxLevel() const {
    return SummoningCardRollRequires.empty() ? 0 : SummoningCardRollRequires.rbegin()->first;
}

int SummoningRateCollection::RollCandidate(int level,
                                           const std::vector<CardRarity>& candidateRarities) const {
    // Caught here because RollRarity answers 0 for an empty list, which would pass for a real
    // index.
    if (candidateRarities.empty()) return -1;
    const CardRateData* row = GetCardRateData(level);
    std::vector<float> weights =
        row ? row->GetRatesForRarities(candidateRarities) : std::vector<float>(candidateRarities.size(), 0.f);
    // Three candidates weighing 0, 0, 0 become 1, 1, 1, an even draw, where a zero total would
    // favour the first.
    if (std::none_of(weights.begin(), weights.end(), [](float w) { return w > 0; }))
        std::fill(weights.begin(), weights.end(), 1.f);
    return RollRatioConfig::RollRarity(weights);
}

}  // namespace Vexlore
