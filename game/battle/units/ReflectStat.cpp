#include "game/battle/units/ReflectStat.h"

#include "game/battle/units/PlayerBase.h"

namespace Vexlore {

void ReflectStat::Execute(PlayerBase*, PlayerBase* attacker, float dmg) {
    if (dmg <= 0 || !attacker) return;
    attacker->TakeDamage(stat * dmg * 0.01f, false, StatusIcon::NONE, nullptr, nullptr);
}

}  // namespace Vexlore
