#include "game/battle/effects/PooledEffect.h"

#include <deque>
#include <unordered_map>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/pool/TemplatePool.h"
#include "engine/tween/Tweens.h"
#include "engine/visual/ParticleBurst.h"

namespace Vexlore::PooledEffect {

namespace {

// The copies of each effect template in the order they were last spawned, so that past the cap the
// oldest one still showing is taken for the next effect; and each copy's timer, which puts it back
// when its burst has played. A copy used again while its timer runs starts that timer over, so a
// crowd hitting for a whole fight keeps one timer per copy rather than one per hit.
struct EffectCopies {
    struct Timer {
        Engine::Ref<Engine::GameObject> copy;      // whose timer it is (the address may be reused)
        Engine::Ref<Engine::ParticleBurst> burst;  // the copy's own, found once
        Engine::Tween tween;
        float seconds = 0;
    };
    // Each template's copies, and whether its burst goes by itself (found once per template).
    struct Kind {
        Engine::Ref<const Engine::GameObject> templ;  // whose entry it is (the address may be reused)
        Engine::Ref<const Engine::ParticleBurst> burst;
        std::deque<Engine::Ref<Engine::GameObject>> order;
    };
    std::unordered_map<const Engine::GameObject*, Kind> kinds;
    std::unordered_map<const Engine::GameObject*, Timer> timers;

    Kind& KindOf(const Engine::GameObject& effect) {
        Kind& kind = kinds[&effect];
        if (kind.templ.get() != &effect) {
            kind.templ = &effect;
            kind.burst = effect.GetComponent<Engine::ParticleBurst>();
        }
        return kind;
    }
};

// At the cap, the oldest copy still showing, to be used again; null while there is room.
Engine::GameObject* MakeRoom(const Engine::GameObject& effect,
                             std::deque<Engine::Ref<Engine::GameObject>>& order) {
    // Copies back in the pool (or gone) lead the queue no more.
    while (!order.empty() && !(order.front() && Engine::TemplatePool::IsSpawned(order.front().get())))
        order.pop_front();
    if (Engine::TemplatePool::DespawnedCount(effect) > 0 ||
        Engine::TemplatePool::InstanceCount(effect) < kMaxCopies)
        return nullptr;
    while (!order.empty()) {
        Engine::GameObject* oldest = order.front().get();
        order.pop_front();
        if (oldest && Engine::TemplatePool::IsSpawned(oldest)) return oldest;
    }
    return nullptr;
}

}  // namespace

Engine::GameObject* Spawn(const Engine::Ref<Engine::GameObject>& templ, Engine::Transform& at) {
    Engine::GameObject* effect = templ.get();
    if (!effect) return nullptr;
    EffectCopies& copies = Engine::World::Current().Extension<EffectCopies>();
    EffectCopies::Kind& kind = copies.KindOf(*effect);
    Engine::GameObject* oldest = MakeRoom(*effect, kind.order);
    const Engine::Vec3 position = at.position();
    const Engine::Quat rotation = effect->transform().rotation();
    Engine::GameObject* made = oldest
                                   ? Engine::TemplatePool::Respawn(*oldest, *effect, position, rotation, &at)
                                   : Engine::TemplatePool::Spawn(*effect, position, rotation, &at);
    // The template says whether the burst goes by itself; a reused copy has already been told not
    // to destroy itself, so it is not the one to ask.
    const Engine::ParticleBurst* kindBurst = kind.burst.get();
    if (!made || !kindBurst || !kindBurst->destroyOnFinish) return made;
    auto found = copies.timers.find(made);
    const bool known = found != copies.timers.end() && found->second.copy.get() == made;
    Engine::ParticleBurst* burst = known ? found->second.burst.get() : nullptr;
    if (!burst) burst = made->GetComponent<Engine::ParticleBurst>();
    if (!burst) return made;
    burst->destroyOnFinish = false;
    kind.order.emplace_back(made);
    EffectCopies::Timer& timer = found != copies.timers.end() ? found->second : copies.timers[made];
    if (known && timer.seconds == burst->duration && timer.tween.IsActive()) {
        timer.tween.Restart();
        return made;
    }
    Engine::Ref<Engine::GameObject> spawned(made);
    // Back when it has played, or when every animation is killed before that (the result screen
    // does so): an effect left out would stay on the pooled unit for good.
    timer.copy = spawned;
    timer.burst = burst;
    timer.seconds = burst->duration;
    timer.tween = Engine::Tweens::DelayedCall(
                      burst->duration, [] {}, false)
                      .OnKill([spawned] {
                          Engine::GameObject* go = spawned.get();
                          if (go && Engine::TemplatePool::IsSpawned(go)) Engine::TemplatePool::Despawn(go);
                      });
    return made;
}

Engine::GameObject* SpawnFacingCamera(const Engine::Ref<Engine::GameObject>& templ, Engine::Transform& at,
                                      float reach, float lift) {
    Engine::GameObject* made = Spawn(templ, at);
    if (!made) return nullptr;
    const float scale = at.lossyScale().x;
    Engine::Vec3 place = at.position() + Engine::Vec3(0, lift * scale, 0);
    if (Engine::Camera* cam = Engine::Camera::main()) {
        Engine::Vec3 toCamera = cam->transform().position() - at.position();
        toCamera.y = 0;
        const float length = glm::length(toCamera);
        if (length > 1e-4f) place += toCamera / length * reach * scale;
    }
    made->transform().SetPosition(place);
    return made;
}

}  // namespace Vexlore::PooledEffect
