/*
 * Deals part of a hit's damage back to its attacker, showing the effect on the defender if there
 * is one.
 */
#include "game/battle/units/ReflectStat.h"

#include "game/battle/effects/PooledEffect.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/units/PlayerBase.h"

namespace Vexlore {

void ReflectStat::Execute(PlayerBase* defender, PlayerBase* attacker, float dmg) {
    if (dmg <= 0 || !attacker) return;
    if (defender)
        PooledEffect::SpawnFacingCamera(BattleLinks::Get().effectReflect, defender->transform(), 0.6f, 0.8f);
    // A stat of 30 turns a hit of 50 into 15.
    attacker->TakeDamage(stat * dmg * 0.01f, false, StatusIcon::NONE, nullptr, nullptr);
}

}  // namespace Vexlore
