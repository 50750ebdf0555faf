/*
 * Alternates counted shots with a shock wave. Fire counts in attackCount up to attackMax, then
 * resets it and calls ShockWave, which pushes opponents away and ends in Spawn; a Spawn phase
 * reaches the same method through BossBase. RaiseMinion copies the template into the level, gives
 * the copy fixed stats and scatters it once it has grown.
 */
#include "game/battle/bosses/NecromancerBoss.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/level/Level.h"

namespace Vexlore {

void NecromancerBoss::OnCloned(const Engine::CloneMap& map) {
    BossBase::OnCloned(map);
    map.Remap(NecromancerMiniPrefab);
    map.Remap(NovaFx);
    // The minions belong to the original, so a clone starts with none of its own.
    minions_.clear();
}

void NecromancerBoss::StartCombat(const EventData& event) {
    BossBase::StartCombat(event);
    attackCoolDown = AttackCoolDown;
}

void NecromancerBoss::EndCombat(const EventData& event) {
    BossBase::EndCombat(event);
}

void NecromancerBoss::Fire() {
    // Without a target nothing is fired, so nothing is counted either.
    if (!target) return;
    // With attackMax 3, three calls shoot and bring the count to 3; the fourth casts the wave and
    // starts again from 0.
    if (attackCount < attackMax) {
        ++attackCount;
        PlayAnim("Attack");
        BossBase::Fire();
        return;
    }
    attackCount = 0;
    PlayAnim("Rise");
    if (Engine::ParticleBurst* nova = NovaFx.get()) nova->Play();
    ShockWave();
    // The wave takes a firing slot like a shot does.
    delay = attackCoolDown;
}

std::vector<PlayerBase*> NecromancerBoss::EnemiesInBox() const {
    return OpponentsInBox(boxDmgSize, boxDmgOffset);
}

void NecromancerBoss::ShockWave() {
    const Engine::Vec3 here = transform().position();
    for (PlayerBase* unit : EnemiesInBox()) {
        Engine::Transform& t = unit->transform();
        const Engine::Vec3 away = t.position() - here;
        const float len = glm::length(away);
        // A unit standing on the boss's own position has no direction; dividing by its zero length
        // would give NaN, so it stays where it is.
        const Engine::Vec3 dir = len < 0.00001f ? Engine::Vec3(0) : away / len;
        Engine::Tweens::DOMove(t, t.position() + dir * knockbackForce, knockbackDuration)
            .SetEase(Engine::Ease::OutQuad);
        unit->TakeDamage(0, false, StatusIcon::NONE, nullptr, this);
    }
    Spawn();
}

void NecromancerBoss::Spawn() {
    for (int i = 0; i < NecroMiniSpawnMax; ++i) RaiseMinion();
}

void NecromancerBoss::RaiseMinion() {
    PlayerBase* templ = NecromancerMiniPrefab.get();
    if (!templ) return;
    Engine::Transform& boss = transform();
    Level* level = Level::Instance();
    PlayerBase* minion =
        Engine::Instantiate(*templ, boss.position(), boss.rotation(), level ? &level->transform() : nullptr);
    if (!minion) return;
    // The side decides the list the minion registers in.
    minion->isBot = true;
    minion->Init();
    minion->isBot = true;
    // Written after Init and before CalculateStats, so the calculation runs with the minion's
    // fixed numbers in place.
    minion->atkSpeed = kMinionAtkSpeed;
    minion->atkBase = kMinionAtk;
    minion->hpBase = kMinionHp;
    minion->CalculateStats();
    minions_.emplace_back(minion);

    Engine::Transform& t = minion->transform();
    t.SetLocalScale(Engine::Vec3(0));
    // Boss or minion may be gone before the growth ends, so the callback holds Refs and does
    // nothing if either is null.
    Engine::Ref<PlayerBase> ref(minion);
    Engine::Ref<NecromancerBoss> self(this);
    Engine::Tweens::DOScale(t, 1.f, 0.3f).OnComplete([ref, self] {
        PlayerBase* m = ref.get();
        NecromancerBoss* b = self.get();
        if (!m || !b) return;
        const Engine::Vec3 s = b->transform().localScale();
        // The boss's scale is read when the growth ends: with childRndPos 1 and scale 1.5, dx lies
        // between -1.5 and 1.5.
        const float dx = Engine::Random::Range(-b->childRndPos * s.x, b->childRndPos * s.x);
        const float dz = Engine::Random::Range(-b->childRndPos * s.z, b->childRndPos * s.z);
        Engine::Tweens::DOMove(m->transform(), b->transform().position() + Engine::Vec3(dx, 0, dz), 0.2f);
    });
}

}  // namespace Vexlore
