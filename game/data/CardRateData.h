#pragma once
#include <vector>

#include "game/data/CardEnums.h"

namespace Vexlore {

// One odds row: a weight per card rarity (they need not add up to anything).
struct CardRateData {
    float Common = 0;
    float Rare = 0;
    float Epic = 0;
    float Legendary = 0;

    // 0 for None and any other value.
    float GetRateForRarity(CardRarity rarity) const;
    std::vector<float> GetRatesForRarities(const std::vector<CardRarity>& rarities) const;
};

}  // namespace Vexlore
