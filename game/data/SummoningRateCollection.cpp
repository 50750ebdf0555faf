#include "game/data/SummoningRateCollection.h"

namespace Vexlore {

const CardRateData* SummoningRateCollection::GetCardRateData(int level) const {
    auto it = cardRateData.find(level);
    if (it != cardRateData.end()) return &it->second;
    if (cardRateData.empty()) return nullptr;
    return &cardRateData.rbegin()->second;
}

int SummoningRateCollection::GetSummoningCardRollRequires(int level) const {
    auto it = SummoningCardRollRequires.find(level);
    return it == SummoningCardRollRequires.end() ? 0 : it->second;
}

int SummoningRateCollection::GetMaxLevel() const {
    return SummoningCardRollRequires.empty() ? 0 : SummoningCardRollRequires.rbegin()->first;
}

}  // namespace Vexlore
