#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/navigation/SceneShield.h"

namespace Vexlore {

// The loading cover: the shield plus an icon that spins while something is on its way (a
// rewarded video, say).
class LoadingShield : public SceneShield {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Tween rotateTween;  // endless spin, paused while hidden
    Engine::Tween iconTween;

    void Awake() override;

    void Show(bool loadingAnimationEnabled, float opacity, std::function<void()> onComplete = {});
    void Hide();
    void StopIconTween();

private:
    void BuildSpin();
};

}  // namespace Vexlore
