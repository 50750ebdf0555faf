#pragma once
// Pops a flash on its object (a sprite, a text or a shape): after `delay` it grows from `fromScale`
// to `toScale` over `grow` seconds, holds, and fades out over the last `fade` seconds of `life`.
// It starts again each time the object is enabled, so a pooled effect plays afresh when reused.
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class MeshRenderer;
class SpriteRenderer;
class TextMesh;
}  // namespace Engine

namespace Vexlore {

class EffectPop : public Engine::Behaviour {
public:
    float delay = 0;
    float grow = 0.2f;
    float life = 0.5f;
    float fade = 0.3f;
    Engine::Vec3 fromScale{0.2f, 0.2f, 0.2f};
    Engine::Vec3 toScale{1, 1, 1};
    float alpha = 1;  // opacity while it holds
    bool unscaledTime = false;

    void OnEnable() override;
    void Update() override;
    float age() const { return age_; }

private:
    void Apply();
    float age_ = 0;
    Engine::Ref<Engine::SpriteRenderer> sprite_;
    Engine::Ref<Engine::TextMesh> text_;
    Engine::Ref<Engine::MeshRenderer> shape_;
};

}  // namespace Vexlore
