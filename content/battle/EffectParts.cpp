/*
 * Turns effect tables into game objects: Build puts the root spray on the given object, then hangs
 * flashes and further sprays beneath it through the Flash and Spray helpers. The unscaled flag
 * goes to every part, so an effect runs on one clock.
 */
#include "content/battle/EffectParts.h"

namespace Vexlore::Content::EffectParts {

Engine::ParticleBurst* Spray(Engine::GameObject& go, const SprayLook& look, bool unscaled) {
    auto* burst = go.AddComponent<Engine::ParticleBurst>(look.color, look.count, look.speed, look.duration);
    burst->endColor = look.endColor;
    burst->size = look.size;
    burst->endSize = look.endSize;
    burst->gravity = look.gravity;
    burst->drag = look.drag;
    burst->shape = look.shape;
    burst->unscaledTime = unscaled;
    return burst;
}

Engine::ParticleBurst* Spray(const std::string& name, Engine::Transform& parent, Engine::Vec3 at,
                             const SprayLook& look, bool unscaled) {
    Engine::GameObject* go = Engine::GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    return Spray(*go, look, unscaled);
}

EffectPop* Flash(const std::string& name, Engine::Transform& parent, Engine::Vec3 at,
                 Engine::SpriteShape shape, Engine::Color color, float size, Facing facing,
                 const PopLook& pop, bool unscaled) {
    Engine::GameObject* go = Engine::GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    if (facing == Facing::Ground) go->transform().SetLocalEulerAngles({90, 0, 0});
    auto* sprite = go->AddComponent<Engine::SpriteRenderer>(shape, color, Engine::Vec2(size, size));
    // Off for ground flashes, so that turning to the camera doesn't undo the tilt above.
    sprite->faceCamera = facing == Facing::Camera;
    sprite->sortingOrder = 5;
    auto* p = go->AddComponent<EffectPop>();
    p->delay = pop.delay;
    p->grow = pop.grow;
    p->life = pop.life;
    p->fade = pop.fade;
    p->fromScale = Engine::Vec3(pop.fromScale);
    p->toScale = Engine::Vec3(pop.toScale);
    p->alpha = pop.alpha;
    p->unscaledTime = unscaled;
    return p;
}

void Build(Engine::GameObject& go, const EffectLook& look, bool unscaled) {
    // Only the root is told to end the effect, so its duration has to cover the other parts:
    // kBlock's root has no particles but lasts 0.45, against a life of 0.4 for its flashes.
    Spray(go, look.root, unscaled)->destroyOnFinish = true;
    // Starts at the root, so a first flash marked onPrevious still has a parent. It moves on after
    // every flash: Rim hangs from Shield, and a marked third would hang from Rim.
    Engine::Transform* previous = &go.transform();
    for (const FlashPart& f : look.flashes) {
        Engine::Transform& parent = f.onPrevious ? *previous : go.transform();
        previous =
            &Flash(f.name, parent, f.at, f.shape, f.color, f.size, f.facing, f.pop, unscaled)->transform();
    }
    for (const SprayPart& s : look.sprays) Spray(s.name, go.transform(), s.at, s.look, unscaled);
}

}  // namespace Vexlore::Content::EffectParts
