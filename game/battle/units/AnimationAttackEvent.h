#pragma once
// Sits on a unit's animated model and turns the clips' named events into callbacks; the unit lands
// its melee hits on them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Vexlore {

// A multicast callback with no arguments. Each subscriber is keyed by its owner, so subscribing
// the same owner twice replaces the first entry instead of calling it twice.
class AttackActionDelegate {
public:
    void Add(const void* owner, std::function<void()> fn);
    void Remove(const void* owner);
    bool HasSubscribers() const { return !entries_.empty(); }
    size_t Count() const { return entries_.size(); }
    void Invoke() const;

private:
    struct Entry {
        const void* owner;
        std::function<void()> fn;
    };
    std::vector<Entry> entries_;
};

class AnimationAttackEvent : public Engine::Behaviour {
public:
    static constexpr const char* kAttackEvent = "AttackAnimationEvent";

    AttackActionDelegate OnAttack, OnTutorial, OnCharge, OnEndAttack, OnNextAnimation;
    // Events named "AttackAnimationEvent" over every clip of the animator on this object.
    int numHitPerAttack = 0;

    AnimationAttackEvent() = default;
    // Subscribers belong to the original; a copy counts its own clips when it wakes.
    AnimationAttackEvent(const AnimationAttackEvent& other) : Engine::Behaviour(other) {}
    AnimationAttackEvent& operator=(const AnimationAttackEvent&) = delete;

    void Awake() override;
    void OnAnimationEvent(const std::string& name) override;

    // Counts the attack events again (after the animator's clips change).
    void CountHits();

    void AttackAnimationEvent();
    void AttackChargeEvent();
    void EndAttack();
    void TotorialAttack();
    void NextAnimation();
};

}  // namespace Vexlore
