/*
 * Spells out each enumeration as a list macro, hands it to VEX_DECLARE_ENUM and undefines it at
 * once, so the list macros do not leak into including files.
 */
#pragma once
// Hero talent and stat vocabulary (32-bit integers).
#include "game/data/EnumMacros.h"

namespace Vexlore {

// ReadStatLabels demands a label for each value here, so a new value also needs a row in the label
// data.
#define VEX_CARD_HERO_TYPE(X) X(Attack) X(Hp) X(CritDmg) X(CritChange) X(AtkSpeed)
VEX_DECLARE_ENUM(CardHeroType, VEX_CARD_HERO_TYPE)
#undef VEX_CARD_HERO_TYPE

#define VEX_CARD_HERO_MAIN_TYPE(X) X(Attack) X(Defense)
VEX_DECLARE_ENUM(CardHeroMainType, VEX_CARD_HERO_MAIN_TYPE)
#undef VEX_CARD_HERO_MAIN_TYPE

#define VEX_UNIT_STATS(X) X(Attack) X(Hp) X(CritDmg) X(CritChange) X(AtkSpeed) X(Range)
VEX_DECLARE_ENUM(UnitStats, VEX_UNIT_STATS)
#undef VEX_UNIT_STATS

#define VEX_TYPE_BONUS(X) X(Plus) X(Percent)
VEX_DECLARE_ENUM(TypeBonus, VEX_TYPE_BONUS)
#undef VEX_TYPE_BONUS

#define VEX_STAT_BONUS_TYPE(X) X(None) X(Hp) X(Attack)
VEX_DECLARE_ENUM(StatBonusType, VEX_STAT_BONUS_TYPE)
#undef VEX_STAT_BONUS_TYPE

#define VEX_TYPE_UNLOCK(X) X(Level) X(Coin) X(Gem) X(Ads)
VEX_DECLARE_ENUM(TypeUnlock, VEX_TYPE_UNLOCK)
#undef VEX_TYPE_UNLOCK

}  // namespace Vexlore
