/*
 * Picks the card loss by isBomb, offers the sphere collider as the hit collider, and plays a short
 * bounce on request.
 */
#include "game/battle/track/SphereObstacle.h"

#include "engine/physics/SphereCollider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Vexlore {

void SphereObstacle::TakeCards(PlayerController& runner) {
    if (isBomb)
        TakeEveryCard(runner);
    else
        TakeOneCard(runner);
}

Engine::Collider* SphereObstacle::HitCollider() {
    return GetComponent<Engine::SphereCollider>();
}

// Append starts a new stage and Join runs beside it: 0.05 s of squashing while sinking to y 0.9,
// then 0.05 s back. The end values are fixed, so the ball finishes at scale 2 and y 1 whatever it
// started with.
void SphereObstacle::Action() {
    Engine::Transform& t = transform();
    Engine::Sequence seq = Engine::Tweens::NewSequence();
    seq.Append(
        Engine::Tweens::DOScale(t, Engine::Vec3(2.2f, 1.8f, 2.2f), 0.05f).SetEase(Engine::Ease::Linear));
    seq.Join(Engine::Tweens::DOMoveY(t, 0.9f, 0.05f).SetEase(Engine::Ease::Linear));
    seq.Append(Engine::Tweens::DOScale(t, Engine::Vec3(2.f), 0.05f));
    seq.Join(Engine::Tweens::DOMoveY(t, 1.f, 0.05f));
    seq.SetLink(gameObject());
}

}  // namespace Vexlore
