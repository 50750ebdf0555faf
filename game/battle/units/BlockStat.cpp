/*
 * Rolls 0 to 100 for a damaging hit and sets the defender's isBlock when the roll is not above
 * stat: at 25, a roll of 20 blocks and 60 does not.
 */
#include "game/battle/units/BlockStat.h"

#include "engine/base/Random.h"
#include "game/battle/hud/InfoUi.h"
#include "game/battle/units/PlayerBase.h"

namespace Vexlore {

void BlockStat::Execute(PlayerBase* defender, PlayerBase*, float dmg) {
    if (dmg <= 0 || !defender) return;
    const float r = Engine::Random::Range(0.f, 100.f);
    if (r > stat) return;
    defender->isBlock = true;
    if (InfoUi* info = defender->curInfoUi.get()) info->ShowChange(0, StatusIcon::NONE, this);
}

}  // namespace Vexlore
