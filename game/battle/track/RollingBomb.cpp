/*
 * Moves a pooled bomb through one life with tweens. Init places it, then starts a drop followed by
 * a roll, an endless spin of the model, and a timed return to the pool. Since the same object is
 * used again, Init first clears whatever an earlier life left behind.
 */
#include "game/battle/track/RollingBomb.h"

#include <cmath>

#include "engine/pool/TemplatePool.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Vexlore {

void RollingBomb::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    map.Remap(model);
    // The copied handles belong to the original's tweens, so a clone starts with empty ones.
    drop_ = roll_ = spin_ = despawn_ = {};
}

// The despawn_ timer is left alone, so a bomb switched off early still goes back to the pool when
// its time is up.
void RollingBomb::OnDisable() {
    // A bomb back in the pool must not keep rolling.
    drop_.Kill();
    roll_.Kill();
    spin_.Kill();
}

// Unlike OnDisable this also cancels the despawn; a timer from an earlier life would otherwise
// take the reused bomb away too soon.
void RollingBomb::KillMotion() {
    drop_.Kill();
    roll_.Kill();
    spin_.Kill();
    despawn_.Kill();
}

void RollingBomb::Init(Engine::Vec3 startPosition, Engine::Vec3 moveDirection) {
    KillMotion();
    // A bomb from the pool may have been hit in an earlier life.
    if (Engine::Collider* c = collider.get()) c->SetEnabled(true);
    Engine::Transform& t = transform();
    t.SetPosition(startPosition);
    const float length = std::sqrt(moveDirection.x * moveDirection.x + moveDirection.y * moveDirection.y +
                                   moveDirection.z * moveDirection.z);
    const Engine::Vec3 dir = length < 0.00001f ? Engine::Vec3(0) : moveDirection / length;
    // With moveSpeed 5 and lifeTime 4 the target lies 20 units ahead. A zero direction leaves it
    // at the start.
    target_ = startPosition + dir * moveSpeed * lifeTime;

    Engine::Ref<RollingBomb> self(this);
    drop_ =
        Engine::Tweens::DOLocalMoveY(t, 0.f, kDropTime).SetEase(Engine::Ease::InBounce).OnComplete([self] {
            RollingBomb* bomb = self.get();
            if (!bomb) return;
            // Levels the target so the roll doesn't climb back to the muzzle's height.
            bomb->target_.y = 0;
            bomb->roll_ = Engine::Tweens::DOMove(bomb->transform(), bomb->target_, bomb->lifeTime)
                              .SetEase(Engine::Ease::Linear);
        });
    if (Engine::Transform* rolling = model.get())
        spin_ = Engine::Tweens::DORotate(*rolling, Engine::Vec3(-360, 0, 0), kSpinTime,
                                         Engine::RotateMode::WorldAxisAdd)
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(-1, Engine::LoopType::Incremental);
    // Counted from Init, while the roll of the same length begins only after the drop, so the bomb
    // despawns before it reaches its target.
    despawn_ = Engine::Tweens::DelayedCall(lifeTime, [self] {
        if (RollingBomb* bomb = self.get()) Engine::TemplatePool::Despawn(bomb->gameObject());
    });
}

bool RollingBomb::EffectPosition(Engine::Vec3& out) const {
    const Engine::Transform* parent = transform().parent();
    out = parent ? parent->position() : transform().position();
    return true;
}

}  // namespace Vexlore
