/*
 * Moves a boss through its health phases. Start enters the action of phase 0 and CheckChangeState
 * later moves _curPhaseIndex forward. Both go through EnterNewAction, which leaves the old action
 * and starts a routine that calls Normal, Rage, Split or Spawn one frame later. Subclasses give
 * those virtual methods their behaviour and use OpponentsInBox to find whom an area attack
 * touches.
 */
#include "game/battle/bosses/BossBase.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/units/SideQueries.h"

namespace Vexlore {

std::string ToString(BossBase::BossAction action) {
    switch (action) {
        case BossBase::BossAction::Normal:
            return "Normal";
        case BossBase::BossAction::Rage:
            return "Rage";
        case BossBase::BossAction::Split:
            return "Split";
        case BossBase::BossAction::Spawn:
            return "Spawn";
    }
    // Reached only by a value outside the enumerators, which is printed as its number.
    return std::to_string(static_cast<int>(action));
}

void BossBase::Start() {
    if (!phases.empty()) EnterNewAction(phases[0].action);
}

void BossBase::CheckChangeState() {
    PlayerBase::CheckChangeState();
    // The scan starts past the current phase and stops at the first match. With maxHP 1000 and
    // thresholds 1, 0.5 and 0.2, a drop from 600 to 100 enters index 1 (100 <= 500), and index 2
    // waits for the next call.
    for (size_t i = static_cast<size_t>(_curPhaseIndex) + 1; i < phases.size(); ++i) {
        if (currentHealth <= phases[i].triggerHp * maxHP) {
            _curPhaseIndex = static_cast<int>(i);
            EnterNewAction(phases[i].action);
            break;
        }
    }
}

std::vector<PlayerBase*> BossBase::OpponentsInBox(Engine::Vec3 size, Engine::Vec3 offset) const {
    const UnitList* opponents = listEnemy.get();
    if (!opponents) return {};
    const Engine::Transform& t = transform();
    const Engine::Quat rotation = t.rotation();
    const Engine::Vec3 center = t.position() + rotation * offset;
    std::vector<PlayerBase*> touched;
    for (Engine::Collider* c :
         Engine::Physics::OverlapBox(center, size * 0.5f, rotation, Engine::LayerMask::kAllLayers))
        if (PlayerBase* unit = c->gameObject()->GetComponentInParent<PlayerBase>(true))
            touched.push_back(unit);
    return SideQueries::Listed(touched, *opponents);
}

void BossBase::Rage() {
    Engine::Transform& t = transform();
    // The target is taken from the scale at this moment, so a second Rage compounds: 1 becomes
    // 1.5, then 2.25.
    Engine::Tweens::DOScale(t, t.localScale() * kRageGrowth, kRageGrowthTime);
}

void BossBase::EnterNewAction(BossAction bossAction) {
    ExitOldAction();
    // A boss that has been put away runs no action; its phase still counts as entered.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(RunAction(bossAction));
}

Engine::Routine BossBase::RunAction(BossAction action) {
    co_await Engine::NextFrame();
    Run(action);
}

void BossBase::Run(BossAction action) {
    switch (action) {
        case BossAction::Normal:
            Normal();
            break;
        case BossAction::Rage:
            Rage();
            break;
        case BossAction::Split:
            Split();
            break;
        case BossAction::Spawn:
            Spawn();
            break;
    }
}

}  // namespace Vexlore
