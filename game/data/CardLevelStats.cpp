/*
 * Maps a stat to the member that holds its base value, flat growth or percent growth, so the curve
 * code can treat the stats alike. The three switches run in parallel: a stat added to UnitStats
 * needs a case in each of them, or it reads as 0 there.
 */
#include "game/data/CardLevelStats.h"

namespace Vexlore {

float CardLevelStats::Base(UnitStats stat) const {
    switch (stat) {
        case UnitStats::Attack:
            return atkBase;
        case UnitStats::Hp:
            return hpBase;
        case UnitStats::CritDmg:
            return critDmg;
        case UnitStats::CritChange:
            return critChange;
        case UnitStats::AtkSpeed:
            return atkSpeed;
        case UnitStats::Range:
            return range;
    }
    return 0;
}

float CardLevelStats::Growth(UnitStats stat) const {
    switch (stat) {
        case UnitStats::Attack:
            return upAtkPerLevel;
        case UnitStats::Hp:
            return upHpPerLevel;
        case UnitStats::CritDmg:
            return upCritDmgPerLevel;
        case UnitStats::CritChange:
            return upCritChangePerLevel;
        case UnitStats::AtkSpeed:
            return upAtkSpeedPerLevel;
        case UnitStats::Range:
            return upRangePerLevel;
    }
    return 0;
}

float CardLevelStats::PercentGrowth(UnitStats stat) const {
    switch (stat) {
        case UnitStats::Attack:
            return upAtkPercentPerLevel;
        case UnitStats::Hp:
            return upHpPercentPerLevel;
        case UnitStats::CritDmg:
            return upCritDmgPercentPerLevel;
        case UnitStats::CritChange:
            return upCritChangePercentPerLevel;
        case UnitStats::AtkSpeed:
            return upAtkSpeedPercentPerLevel;
        case UnitStats::Range:
            // With 0 here ListStat takes the flat path for range, so its growth comes from
            // upRangePerLevel.
            return 0;
    }
    return 0;
}

}  // namespace Vexlore
