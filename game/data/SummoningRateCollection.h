#pragma once
#include <map>
#include <vector>

#include "game/data/CardRateData.h"

namespace Vexlore {

// Card summon odds per collection level, and how many summoned cards raise the collection level.
struct SummoningRateCollection {
    std::map<int, CardRateData> cardRateData;
    std::map<int, int> SummoningCardRollRequires;

    // The row of that level, else the row of the highest level; null only for an empty table.
    const CardRateData* GetCardRateData(int level) const;
    // 0 for a level without an entry.
    int GetSummoningCardRollRequires(int level) const;
    // The highest key of SummoningCardRollRequires, 0 when empty.
    int GetMaxLevel() const;

    // One card summon draw among candidates of these rarities: each weighs its rarity's rate in the
    // level's row, all weigh 1 when none is above 0. The candidate's index, -1 without candidates.
    int RollCandidate(int level, const std::vector<CardRarity>& candidateRarities) const;
};

}  // namespace Vexlore
