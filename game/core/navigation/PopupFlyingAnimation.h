#pragma once
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/navigation/PopupAnimation.h"

namespace Vexlore {

// Flies the popup in from `from` to `to` (local positions), slowing down, and back out again,
// speeding up. Runs its own per-frame step only while it moves.
class PopupFlyingAnimation : public PopupAnimation {
public:
    Engine::Ref<Engine::Transform> target;
    Engine::Vec2 from{0, 0};
    Engine::Vec2 to{0, 0};
    float duration = 0.5f;

    float _time = 0;
    float _direction = 1;
    float _targetTime = 0;

    PopupFlyingAnimation();
    PopupFlyingAnimation(const PopupFlyingAnimation& other);

    void AnimateIn() override;
    void AnimateOut() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void PlaceTarget();
};

}  // namespace Vexlore
