#pragma once
// The scenery a level template picks by name: its sky and the castle at the end of its track.
#include "game/data/EnumMacros.h"

namespace Vexlore {

// Which sky material a level uses; the value indexes the configuration's sky list.
#define VEX_SKY_BOX(X) X(Cloud) X(City) X(Desert) X(Dark)
VEX_DECLARE_ENUM(SkyBox, VEX_SKY_BOX)
#undef VEX_SKY_BOX

// Which castle variant stands at the end of the track; the value indexes both castle lists.
#define VEX_CASTLE(X) \
    X(YellowCastle) X(GrayCastle) X(PurpleCastle) X(BrownCastle) X(RedCastle) X(BlackCastle) X(BlueCastle)
VEX_DECLARE_ENUM(Castle, VEX_CASTLE)
#undef VEX_CASTLE

}  // namespace Vexlore
