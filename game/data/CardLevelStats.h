#pragma once
#include <vector>

#include "game/data/HeroEnums.h"
#include "game/data/SpecialAbi.h"

namespace Vexlore {

// A card's stat curve: values at level 1 and what each level step adds.
struct CardLevelStats {
    float hpBase = 0, atkBase = 0, critDmg = 0, critChange = 0, range = 0, atkSpeed = 0;
    float upHpPerLevel = 100;
    float upAtkPerLevel = 10;
    float upCritDmgPerLevel = 0, upCritChangePerLevel = 0, upRangePerLevel = 0, upAtkSpeedPerLevel = 0;
    float upHpPercentPerLevel = 0, upAtkPercentPerLevel = 0, upCritDmgPercentPerLevel = 0,
          upCritChangePercentPerLevel = 0, upAtkSpeedPercentPerLevel = 0;
    std::vector<SpecialAbi> specials;

    // The member for a stat, its flat growth per step and its percent growth per step
    // (range has no percent growth).
    float Base(UnitStats stat) const;
    float Growth(UnitStats stat) const;
    float PercentGrowth(UnitStats stat) const;
};

// Result record of a card's six stats at one level.
struct CardStats {
    float hp = 0, atk = 0, range = 0, critDmg = 0, critChange = 0, atkSpeed = 0;
};

}  // namespace Vexlore
