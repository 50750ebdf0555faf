#pragma once
// A boss: an enemy unit with health-triggered phases. Each phase names an action that runs, on the
// next frame, when the boss's health first falls to the phase's threshold; at most one phase is
// entered per hit and phases only move forward.
#include <vector>

#include "game/battle/units/PlayerBase.h"

namespace Vexlore {

class BossBase : public PlayerBase {
public:
    enum class BossAction { Normal = 0, Rage = 1, Split = 2, Spawn = 3 };

    struct BossState {
        float triggerHp = 1;  // fraction of maxHP
        BossAction action = BossAction::Normal;
    };

    // Phases in order (designer data).
    std::vector<BossState> phases;
    int _curPhaseIndex = 0;

    // Enters the action of phase 0.
    void Start() override;

    // The unit's own check, then the next phase whose threshold the health has reached.
    void CheckChangeState() override;

    virtual void Normal() {}
    // Grows to 1.5 times the current scale over 0.1 s.
    virtual void Rage();
    virtual void Split() {}
    virtual void Spawn() {}
    virtual void ExitOldAction() {}
    // ExitOldAction, then the operation of that name on the next frame update.
    virtual void EnterNewAction(BossAction bossAction);

    // Opponents (units of this boss's listEnemy) whose colliders overlap a box of `size` centred at
    // the boss's position + `offset` turned by its rotation, every layer tested. A unit counts once
    // per overlapping collider.
    std::vector<PlayerBase*> OpponentsInBox(Engine::Vec3 size, Engine::Vec3 offset) const;

    static constexpr float kRageGrowth = 1.5f;
    static constexpr float kRageGrowthTime = 0.1f;

private:
    Engine::Routine RunAction(BossAction action);
    void Run(BossAction action);
};

std::string ToString(BossBase::BossAction action);

}  // namespace Vexlore
