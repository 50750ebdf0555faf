#pragma once
// How a card's numbers grow with its level. Every per-step growth doubles with each evolution tier:
// the step from level i + 1 to i + 2 adds up x 2^floor(i / 5). The profile's card lookups are these
// formulas fed with the player's level of the card.
#include "game/data/HeroEnums.h"

namespace Vexlore {

struct CardData;

namespace CardCurves {

// Sum over i = 0 .. n - 2 of up x 2^floor(i / 5): 0 for n <= 1.
float GetStatBonus(float up, int n);
// base + sum over i = 0 .. n - 2 of (pct / 100) x base x 2^floor(i / 5).
float GetStatPercentBonus(float base, float pct, int n);
// The growth of one step, for display: up x 2^floor(n / 5).
float GetStatBonusPerLevel(float up, int n);

// A card's evolution tier: (level - 1) / 5, truncated toward zero.
int TierOf(int level);

// The list form (unit stats): 1 without a row; the level-1 value when countLevel is off; otherwise
// the value at min(maxLv, level), through the percent growth when it is above 0.
float ListStat(const CardData* row, UnitStats stat, int level, bool countLevel);
// The single-row form: 0 without a row or above maxLv, else base + flat growth to level.
float RowStat(const CardData* row, UnitStats stat, int level);

}  // namespace CardCurves
}  // namespace Vexlore
