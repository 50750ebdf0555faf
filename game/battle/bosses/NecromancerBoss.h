#pragma once
// The necromancer: fires guided magic shots, and after every `attackMax` shots casts a shock wave
// that throws back the foes in front of it and raises minions.
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/visual/ParticleBurst.h"
#include "game/battle/bosses/BossBase.h"

namespace Vexlore {

class NecromancerBoss : public BossBase {
public:
    // Minion raised by the shock wave (designer data).
    Engine::Ref<PlayerBase> NecromancerMiniPrefab;
    int NecroMiniSpawnMax = 3;
    float childRndPos = 1;  // scatter of minions, in multiples of the boss's scale
    int attackCount = 0;    // shots since the last shock wave
    int attackMax = 3;
    Engine::Vec3 boxDmgSize{4, 2, 4};
    Engine::Vec3 boxDmgOffset{0, 1, 2};  // in the boss's own axes
    float knockbackForce = 5;
    float knockbackDuration = 0.5f;
    float AttackCoolDown = 1;  // set when combat starts
    Engine::Ref<Engine::ParticleBurst> NovaFx;

    static constexpr float kMinionAtkSpeed = 30;
    static constexpr float kMinionAtk = 100;
    static constexpr float kMinionHp = 300;

    void Fire() override;
    void StartCombat(const EventData& data) override;
    void EndCombat(const EventData& data) override;
    // Raises the minions (also a phase action).
    void Spawn() override;
    void OnCloned(const Engine::CloneMap& map) override;

    // The shock wave: throws back the opponents in the box and raises the minions.
    void ShockWave();
    // Opponents whose colliders overlap the box, once per overlapping collider.
    std::vector<PlayerBase*> EnemiesInBox() const;
    // Minions raised so far.
    const std::vector<Engine::Ref<PlayerBase>>& minions() const { return minions_; }

private:
    void RaiseMinion();
    std::vector<Engine::Ref<PlayerBase>> minions_;
};

}  // namespace Vexlore
