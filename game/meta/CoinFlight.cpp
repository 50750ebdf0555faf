/*
 * Sends pooled coin images to the counter, taking them in turn through next_. Each flight restarts
 * its coin at the given point, shrinks and moves it together, then hides it and bumps the
 * counter's icon.
 */
#include "game/meta/CoinFlight.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Vexlore {

void CoinFlight::Fly(Engine::Vec3 screenFrom) {
    Engine::Transform* counter = target.get();
    if (coins.empty() || !counter) return;
    // The oldest coin in the air is sent again when all of them are flying.
    Engine::Image* coin = coins[next_ % coins.size()].get();
    next_ += 1;
    if (!coin) return;
    Engine::Transform& t = coin->transform();
    // A reused coin may still be flying; its old tweens would pull it off course and hide it
    // early.
    Engine::Tweens::Kill(coin->gameObject());
    coin->gameObject()->SetActive(true);
    t.SetPosition(screenFrom);
    t.SetLocalScale(Engine::Vec3(1.4f));
    // The callbacks hold Refs and test them, since either widget may be gone when a tween ends.
    Engine::Ref<Engine::Image> coinRef(coin);
    Engine::Ref<Engine::Transform> counterRef(counter);
    Engine::Tweens::DOScale(t, 0.8f, duration).SetLink(coin->gameObject());
    // The counter's position is read once, at take-off.
    Engine::Tweens::DOMove(t, counter->position(), duration)
        .SetEase(Engine::Ease::InQuad)
        .SetLink(coin->gameObject())
        .OnComplete([coinRef, counterRef] {
            if (Engine::Image* c = coinRef.get()) c->gameObject()->SetActive(false);
            if (!counterRef) return;
            Engine::Transform& icon = *counterRef;
            Engine::Tweens::DOScale(icon, kTargetBump, 0.08f).OnComplete([counterRef] {
                if (counterRef) Engine::Tweens::DOScale(*counterRef, 1.f, 0.1f);
            });
        });
}

void CoinFlight::OnCloned(const Engine::CloneMap& map) {
    for (auto& coin : coins) map.Remap(coin);
    map.Remap(target);
}

}  // namespace Vexlore
