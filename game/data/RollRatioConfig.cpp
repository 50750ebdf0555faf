/*
 * Turns rarities into weights and weights into a drawn index, leaving the random part to
 * WeightedDraw.
 */
#include "game/data/RollRatioConfig.h"

#include "game/util/WeightedDraw.h"

namespace Vexlore {

int RollRatioConfig::RollRarity(const std::vector<float>& weights) {
    const int index = WeightedDraw(weights);
    // A negative draw becomes 0, so the result cannot tell an empty list from the first entry;
    // callers check for emptiness beforehand.
    return index < 0 ? 0 : index;
}

float RollRatioConfig::TalentWeight(CardRarity rarity) const {
    const int i = static_cast<int>(rarity);
    if (i < 0 || static_cast<size_t>(i) >= talentRarityWeights.size()) return 0;
    return talentRarityWeights[static_cast<size_t>(i)];
}

int RollRatioConfig::RollTalent(const std::vector<CardRarity>& candidateRarities) const {
    std::vector<float> weights;
    weights.reserve(candidateRarities.size());
    for (CardRarity r : candidateRarities) weights.push_back(TalentWeight(r));
    return RollRarity(weights);
}

}  // namespace Vexlore
