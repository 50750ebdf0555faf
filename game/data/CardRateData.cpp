/*
 * Turns one odds row into weights by rarity; the list form runs the single lookup once per entry,
 * so its result matches the input index for index, with duplicates and zero weights kept.
 */
#include "game/data/CardRateData.h"

namespace Vexlore {

float CardRateData::GetRateForRarity(CardRarity rarity) const {
    switch (rarity) {
        case CardRarity::Common:
            return Common;
        case CardRarity::Rare:
            return Rare;
        case CardRarity::Epic:
            return Epic;
        case CardRarity::Legendary:
            return Legendary;
        default:
            return 0;
    }
}

std::vector<float> CardRateData::GetRatesForRarities(const std::vector<CardRarity>& rarities) const {
    std::vector<float> rates;
    rates.reserve(rarities.size());
    for (CardRarity r : rarities) rates.push_back(GetRateForRarity(r));
    return rates;
}

}  // namespace Vexlore
