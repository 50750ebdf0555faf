#pragma once
#include <vector>

#include "game/data/CardEnums.h"

namespace Vexlore {

// Talent odds per rarity and the weighted draw both summons use.
struct RollRatioConfig {
    std::vector<float> talentRarityWeights;  // indexed by the CardRarity value

    // Cumulative draw through Engine::Random: r in [0, total], the first entry whose running sum
    // reaches r. 0 for an empty list, or when rounding leaves r past every sum.
    static int RollRarity(const std::vector<float>& weights);
    // The talent weight of a rarity; 0 for a rarity the list does not cover.
    float TalentWeight(CardRarity rarity) const;
    // The weighted part of a talent draw: candidates weigh their rarity's talent weight. The index
    // drawn; 0 for an empty list.
    int RollTalent(const std::vector<CardRarity>& candidateRarities) const;
};

}  // namespace Vexlore
