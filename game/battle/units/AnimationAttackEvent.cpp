/*
 * Routes named animation events to subscriber lists. OnAnimationEvent matches the name and calls
 * the method for it, which invokes its delegate if anyone subscribed. Separately, Awake counts the
 * attack events in the animator's clips.
 */
#include "game/battle/units/AnimationAttackEvent.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Vexlore {

// Removing first keeps one entry per owner; an owner that subscribes again moves to the end of the
// calling order.
void AttackActionDelegate::Add(const void* owner, std::function<void()> fn) {
    Remove(owner);
    entries_.push_back(Entry{owner, std::move(fn)});
}

void AttackActionDelegate::Remove(const void* owner) {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.owner == owner; }),
        entries_.end());
}

void AttackActionDelegate::Invoke() const {
    // A subscriber may unsubscribe (or die) while being called: walk a copy. Most events have one
    // subscriber, its unit; a copy of that one callback needs no list.
    if (entries_.empty()) return;
    // The callback is copied out because it may remove its own entry, which would destroy the
    // function while it runs.
    if (entries_.size() == 1) {
        const std::function<void()> only = entries_.front().fn;
        if (only) only();
        return;
    }
    // A subscriber removed during the walk is still called this time, and one added is first
    // called on the next Invoke.
    auto entries = entries_;
    for (const Entry& e : entries)
        if (e.fn) e.fn();
}

void AnimationAttackEvent::Awake() {
    CountHits();
}

// Starts from zero, so it can be repeated. Clips with 1 and 2 attack events give 3; without an
// animator the count stays 0.
void AnimationAttackEvent::CountHits() {
    numHitPerAttack = 0;
    auto* animator = gameObject() ? gameObject()->GetComponent<Engine::Animator>() : nullptr;
    if (!animator) return;
    for (const auto& clip : animator->runtimeClips()) numHitPerAttack += clip.CountEvents(kAttackEvent);
}

// Names must match exactly, and a name not listed here is ignored.
void AnimationAttackEvent::OnAnimationEvent(const std::string& name) {
    if (name == kAttackEvent)
        AttackAnimationEvent();
    else if (name == "AttackChargeEvent")
        AttackChargeEvent();
    else if (name == "EndAttack")
        EndAttack();
    else if (name == "TotorialAttack")
        TotorialAttack();
    else if (name == "NextAnimation")
        NextAnimation();
}

void AnimationAttackEvent::AttackAnimationEvent() {
    if (OnAttack.HasSubscribers()) OnAttack.Invoke();
}
void AnimationAttackEvent::AttackChargeEvent() {
    if (OnCharge.HasSubscribers()) OnCharge.Invoke();
}
void AnimationAttackEvent::EndAttack() {
    if (OnEndAttack.HasSubscribers()) OnEndAttack.Invoke();
}
void AnimationAttackEvent::TotorialAttack() {
    if (OnTutorial.HasSubscribers()) OnTutorial.Invoke();
}
void AnimationAttackEvent::NextAnimation() {
    if (OnNextAnimation.HasSubscribers()) OnNextAnimation.Invoke();
}

}  // namespace Vexlore
