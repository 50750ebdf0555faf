#include "game/battle/effects/EffectPop.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"

namespace Vexlore {
namespace {

// Which of the faded kinds a component's type is, worked out once per type: a cast that fails
// walks the type's whole family comparing names, and a pop is shown thousands of times a fight.
struct FadeKind {
    const std::type_info* type;
    bool sprite, text, shape;
};

const FadeKind& KindOf(const Engine::Component& c) {
    // Effects run on the game's thread only.
    static std::vector<FadeKind> kinds;
    const std::type_info& type = typeid(c);
    for (const FadeKind& k : kinds)
        if (k.type == &type) return k;
    kinds.push_back(FadeKind{&type, dynamic_cast<const Engine::SpriteRenderer*>(&c) != nullptr,
                             dynamic_cast<const Engine::TextMesh*>(&c) != nullptr,
                             dynamic_cast<const Engine::MeshRenderer*>(&c) != nullptr});
    return kinds.back();
}

}  // namespace

void EffectPop::OnEnable() {
    age_ = 0;
    // What it fades is found once per showing rather than every frame: the first of each kind, as
    // GetComponent finds it.
    Engine::SpriteRenderer* sprite = nullptr;
    Engine::TextMesh* text = nullptr;
    Engine::MeshRenderer* shape = nullptr;
    for (const auto& c : gameObject()->components()) {
        const FadeKind& kind = KindOf(*c);
        if (kind.sprite && !sprite) sprite = static_cast<Engine::SpriteRenderer*>(c.get());
        if (kind.text && !text) text = static_cast<Engine::TextMesh*>(c.get());
        if (kind.shape && !shape) shape = static_cast<Engine::MeshRenderer*>(c.get());
    }
    sprite_ = sprite;
    text_ = text;
    shape_ = shape;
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
