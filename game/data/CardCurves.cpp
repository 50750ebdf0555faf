/*
 * Turns a card's base value and growth into its value at a level, on top of the doubling helpers
 * in Utility. When levels count, ListStat caps the level at maxLv, while RowStat gives 0 beyond it
 * and uses flat growth alone, so the two are not interchangeable.
 */
#include "game/data/CardCurves.h"

#include <algorithm>

#include "game/data/CardData.h"
#include "game/util/Utility.h"

namespace Vexlore::CardCurves {

float GetStatBonus(float up, int n) {
    // With up 10 and n 7 there are six steps, five of 10 and one of 20, so the sum is 70.
    return Utility::DoublingSum(up, n);
}

float GetStatPercentBonus(float base, float pct, int n) {
    return base + Utility::DoublingSum(pct / 100.0f * base, n);
}

float GetStatBonusPerLevel(float up, int n) {
    return up * Utility::DoublingFactor(n);
}

int TierOf(int level) {
    return Utility::EvolutionTier(level);
}

float ListStat(const CardData* row, UnitStats stat, int level, bool countLevel) {
    if (!row) return 1;
    const float base = row->stats.Base(stat);
    if (!countLevel) return base;
    const int n = std::min(row->maxLv, level);
    const float pct = row->stats.PercentGrowth(stat);
    if (pct > 0) return base + GetStatPercentBonus(base, pct, n);
    return base + GetStatBonus(row->stats.Growth(stat), n);
}

float RowStat(const CardData* row, UnitStats stat, int level) {
    if (!row || level > row->maxLv) return 0;
    return row->stats.Base(stat) + GetStatBonus(row->stats.Growth(stat), level);
}

}  // namespace Vexlore::CardCurves
