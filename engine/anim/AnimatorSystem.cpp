/*
 * Moves the enabled animators in one pass per frame, run by the world after Update. Each
 * animator's slot_ is its index in the list, which makes removal a direct lookup. Removing one
 * leaves a null hole, so the indices of a running pass stay valid, and Compact closes the holes
 * when no pass is running.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace Engine {

// The callback holds raw pointers to this system and the world, so both must stay in place while
// it can still be called.
AnimatorSystem::AnimatorSystem(World& world) {
    World* w = &world;
    world.AddSystem(TickStage::AfterUpdate,
                    [this, w] { Update(w->time().deltaTime, w->time().unscaledDeltaTime); });
}

void AnimatorSystem::Add(Animator& animator) {
    if (animator.slot_ >= 0) return;
    animator.slot_ = static_cast<int>(animators_.size());
    animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    if (animator.slot_ < 0) return;
    animators_[static_cast<size_t>(animator.slot_)] = nullptr;
    animator.slot_ = -1;
    ++holes_;
    // Outside a pass the list is compacted once more than half of it is holes: with 5 entries the
    // third removal does it (6 > 5), the second does not (4).
    if (updating_ == 0 && holes_ * 2 > animators_.size()) Compact();
}

void AnimatorSystem::Update(float scaledDt, float unscaledDt) {
    // A counter, not a flag, so that a nested Update leaves compacting to the outermost one.
    ++updating_;
    // The count is taken once and entries are read by index, because an Add during the pass may
    // reallocate the list.
    const size_t n = animators_.size();
    for (size_t i = 0; i < n; ++i) {
        // The animators are scattered in memory: ask for one a few places on while this one moves.
        if (i + kPrefetchFar < n)
            if (const Animator* ahead = animators_[i + kPrefetchFar]) ahead->PrefetchForUpdate();
        if (Animator* a = animators_[i]) a->Advance(a->unscaledTime ? unscaledDt : scaledDt);
    }
    --updating_;
    if (updating_ == 0) Compact();
}

// Closes the gaps in place and keeps the order; the write position never passes the read position.
// [A, null, B] becomes [A, B] and B's slot goes from 2 to 1.
void AnimatorSystem::Compact() {
    if (holes_ == 0) return;
    size_t out = 0;
    for (Animator* a : animators_) {
        if (!a) continue;
        a->slot_ = static_cast<int>(out);
        animators_[out++] = a;
    }
    animators_.resize(out);
    holes_ = 0;
}

}  // namespace Engine
