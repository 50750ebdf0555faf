#include "game/battle/effects/EffectPop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"

namespace Vexlore {

void EffectPop::OnEnable() {
    age_ = 0;
    // What it fades is found once per showing rather than every frame.
    Engine::GameObject* go = gameObject();
    sprite_ = go->GetComponent<Engine::SpriteRenderer>();
    text_ = go->GetComponent<Engine::TextMesh>();
    shape_ = go->GetComponent<Engine::MeshRenderer>();
    Apply();
}

void EffectPop::Update() {
    age_ += unscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    Apply();
}

void EffectPop::Apply() {
    const float t = age_ - delay;
    float k = grow > 0 ? std::clamp(t / grow, 0.0f, 1.0f) : 1.0f;
    k = 1 - (1 - k) * (1 - k);  // eases out
    const Engine::Vec3 scale = t < 0 ? Engine::Vec3(0) : fromScale + (toScale - fromScale) * k;
    transform().SetLocalScale(scale);
    const float left = life - t;
    const float a = t < 0 || left <= 0 ? 0 : alpha * (fade > 0 ? std::clamp(left / fade, 0.0f, 1.0f) : 1.0f);
    if (auto* sprite = sprite_.get()) sprite->color.a = a;
    if (auto* text = text_.get()) text->color.a = a;
    if (auto* shape = shape_.get()) shape->material.color.a = a;
}

}  // namespace Vexlore
