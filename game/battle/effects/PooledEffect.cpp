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
        Engine::Ref<Engine::GameObject> copy;  // whose timer it is (the address may be reused)
        Engine::Tween tween;
        float seconds = 0;
    };
    std::unordered_map<const Engine::GameObject*, std::deque<Engine::Ref<Engine::GameObject>>> order;
    std::unordered_map<const Engine::GameObject*, Timer> timers;
};

void MakeRoom(const Engine::GameObject& effect, EffectCopies& copies) {
    auto& order = copies.order[&effect];
    // Copies back in the pool (or gone) lead the queue no more.
    while (!order.empty() && !(order.front() && Engine::TemplatePool::IsSpawned(order.front().get())))
        order.pop_front();
    if (Engine::TemplatePool::DespawnedCount(effect) > 0 ||
        Engine::TemplatePool::InstanceCount(effect) < kMaxCopies)
        return;
    while (!order.empty()) {
        Engine::GameObject* oldest = order.front().get();
        order.pop_front();
        if (oldest && Engine::TemplatePool::IsSpawned(oldest)) {
            Engine::TemplatePool::Despawn(oldest);
            return;
        }
    }
}

}  // namespace

Engine::GameObject* Spawn(const Engine::Ref<Engine::GameObject>& templ, Engine::Transform& at) {
    Engine::GameObject* effect = templ.get();
    if (!effect) return nullptr;
    EffectCopies& copies = Engine::World::Current().Extension<EffectCopies>();
    MakeRoom(*effect, copies);
    Engine::GameObject* made =
        Engine::TemplatePool::Spawn(*effect, at.position(), effect->transform().rotation(), &at);
    Engine::ParticleBurst* burst = made ? made->GetComponent<Engine::ParticleBurst>() : nullptr;
    // The template says whether the burst goes by itself; a reused copy has already been told not
    // to destroy itself, so it is not the one to ask.
    const Engine::ParticleBurst* kind = effect->GetComponent<Engine::ParticleBurst>();
    if (!burst || !kind || !kind->destroyOnFinish) return made;
    burst->destroyOnFinish = false;
    copies.order[effect].emplace_back(made);
    EffectCopies::Timer& timer = copies.timers[made];
    if (timer.copy.get() == made && timer.seconds == burst->duration && timer.tween.IsActive()) {
        timer.tween.Restart();
        return made;
    }
    Engine::Ref<Engine::GameObject> spawned(made);
    // Back when it has played, or when every animation is killed before that (the result screen
    // does so): an effect left out would stay on the pooled unit for good.
    timer.copy = spawned;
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
