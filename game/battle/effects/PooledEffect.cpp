#include "game/battle/effects/PooledEffect.h"

#include "engine/camera/Camera.h"
#include "engine/pool/TemplatePool.h"
#include "engine/tween/Tweens.h"
#include "engine/visual/ParticleBurst.h"

namespace Vexlore::PooledEffect {

Engine::GameObject* Spawn(const Engine::Ref<Engine::GameObject>& templ, Engine::Transform& at) {
    Engine::GameObject* effect = templ.get();
    if (!effect) return nullptr;
    Engine::GameObject* made =
        Engine::TemplatePool::Spawn(*effect, at.position(), effect->transform().rotation(), &at);
    Engine::ParticleBurst* burst = made ? made->GetComponent<Engine::ParticleBurst>() : nullptr;
    // The template says whether the burst goes by itself; a reused copy has already been told not
    // to destroy itself, so it is not the one to ask.
    const Engine::ParticleBurst* kind = effect->GetComponent<Engine::ParticleBurst>();
    if (!burst || !kind || !kind->destroyOnFinish) return made;
    burst->destroyOnFinish = false;
    Engine::Ref<Engine::GameObject> spawned(made);
    // Back when it has played, or when every animation is killed before that (the result screen
    // does so): an effect left out would stay on the pooled unit for good.
    Engine::Tweens::DelayedCall(
        burst->duration, [] {}, false)
        .OnKill([spawned] {
            if (Engine::GameObject* go = spawned.get(); go && Engine::TemplatePool::IsSpawned(go))
                Engine::TemplatePool::Despawn(go);
        });
    return made;
}

Engine::GameObject* SpawnFacingCamera(const Engine::Ref<Engine::GameObject>& templ, Engine::Transform& at,
                                      float reach) {
    Engine::GameObject* made = Spawn(templ, at);
    Engine::Camera* cam = Engine::Camera::main();
    if (!made || !cam) return made;
    Engine::Vec3 toCamera = cam->transform().position() - at.position();
    toCamera.y = 0;
    const float length = glm::length(toCamera);
    if (length > 1e-4f)
        made->transform().SetPosition(at.position() + toCamera / length * reach * at.lossyScale().x);
    return made;
}

}  // namespace Vexlore::PooledEffect
