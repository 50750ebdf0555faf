/*
 * Adds faster attacks to the base rage: atkSpeed rises first, because the cooldown and animation
 * timing are derived from it.
 */
#include "game/battle/bosses/MuntantZombie.h"

namespace Vexlore {

void MuntantZombie::Rage() {
    BossBase::Rage();
    atkSpeed *= kRageAttackSpeed;
    baseAtkSpd = atkSpeed;
    attackCoolDown = Config().baseAttackCoolDown / (atkSpeed * 0.01f);
    HandleAttackAnimDuration();
    if (Engine::MeshRenderer* body = renderer.get()) body->material.color = rageTexture;
}

}  // namespace Vexlore
