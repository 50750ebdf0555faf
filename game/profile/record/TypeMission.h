#pragma once
// The daily mission kinds. They live with the save record, which stores them, rather than with
// the missions screen, which sits above the profile.
#include "game/data/EnumMacros.h"

namespace Vexlore {

#define VEX_TYPE_MISSION(X) \
    X(WinBattles) X(CollectCards) X(UsePlusCard) X(UseEvolveCards) X(KillSpiders) X(LoseBattles)
VEX_DECLARE_ENUM(TypeMission, VEX_TYPE_MISSION)
#undef VEX_TYPE_MISSION

}  // namespace Vexlore
