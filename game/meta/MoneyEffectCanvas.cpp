/*
 * Plays the coin burst: each coin scatters, flies to the money counter and bumps it, while a
 * separate timer hides the canvas. The steps are chained by completion callbacks, which check
 * their Refs because a coin or the counter may be gone by then.
 */
#include "game/meta/MoneyEffectCanvas.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Vexlore {

void MoneyEffectCanvas::Init(Engine::Transform* target) {
    Engine::Ref<Engine::Transform> targetRef(target);
    for (size_t i = 0; i < listImgMoney.size(); ++i) {
        Engine::Image* coin = listImgMoney[i].get();
        if (!coin) continue;
        Engine::Transform& t = coin->transform();
        // A coin without a listed position scatters to where it already is, so it just waits
        // before flying.
        const Engine::Vec3 scatter = i < listPosition.size() ? listPosition[i] : t.localPosition();
        const float out = Engine::Random::Range(0.25f, 0.5f);
        // Random durations spread the arrivals between 0.75 and 1.5 seconds after the start.
        const float in = Engine::Random::Range(0.5f, 1.f);
        Engine::Ref<Engine::Transform> coinRef(&t);
        Engine::Tweens::DOLocalMove(t, scatter, out).OnComplete([coinRef, targetRef, in] {
            if (!coinRef || !targetRef) return;
            // The counter may sit under another parent than the coins: fly to where it is on screen.
            Engine::Tweens::DOMove(*coinRef, targetRef->position(), in).OnComplete([targetRef] {
                if (!targetRef) return;
                Engine::Transform& counter = *targetRef;
                Engine::Tweens::DOScale(counter, kTargetBump, 0.1f).OnComplete([targetRef] {
                    // Resets to scale 1 rather than to the scale before the bump, so overlapping
                    // bumps do not add up.
                    if (targetRef) targetRef->SetLocalScale(Engine::Vec3(1));
                });
            });
        });
    }
    Engine::Ref<Engine::GameObject> self(gameObject());
    Engine::Tweens::DelayedCall(kLifetime, [self] {
        if (self) self->SetActive(false);
    }).SetLink(gameObject());
}

void MoneyEffectCanvas::OnCloned(const Engine::CloneMap& map) {
    // Points a clone's list at its own coins instead of the original's.
    for (auto& coin : listImgMoney) map.Remap(coin);
}

}  // namespace Vexlore
