/*
 * Adds a spinning icon to the base shield. The spin is built once in Awake and left paused; Show
 * restarts it and fades the icon in, and Hide fades it out and then pauses it. One handle,
 * iconTween, serves both fades.
 */
#include "game/core/navigation/LoadingShield.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"

namespace Vexlore {

void LoadingShield::Awake() {
    SceneShield::Awake();
    BuildSpin();
}

void LoadingShield::BuildSpin() {
    Engine::Image* img = icon.get();
    if (!img) return;
    // A full turn each second at constant speed; 360 degrees looks the same as 0, so the restart
    // of each loop does not show.
    rotateTween = Engine::Tweens::DOLocalRotate(img->transform(), Engine::Vec3(0, 0, 360), 1.f,
                                                Engine::RotateMode::LocalAxisAdd)
                      .SetEase(Engine::Ease::Linear)
                      .SetLoops(-1, Engine::LoopType::Restart)
                      .SetUpdate(true);
    rotateTween.Pause();
}

void LoadingShield::StopIconTween() {
    iconTween.Kill();
}

void LoadingShield::Show(bool loadingAnimationEnabled, float opacity, std::function<void()> onComplete) {
    SceneShield::Show(opacity, std::move(onComplete));
    Engine::Image* img = icon.get();
    if (!img) return;
    img->gameObject()->SetActive(loadingAnimationEnabled);
    if (!loadingAnimationEnabled) return;
    // Killing every animation (the end of the Loading scene does) takes the spin with it.
    if (!rotateTween.IsActive()) BuildSpin();
    rotateTween.Restart();
    // Show and Hide drive the same opacity, so the previous fade must stop before a new one
    // begins.
    StopIconTween();
    iconTween = Engine::Tweens::DOFade(*img, 1.f, FadeSeconds).SetUpdate(true);
}

void LoadingShield::Hide() {
    SceneShield::Hide();
    StopIconTween();
    Engine::Image* img = icon.get();
    if (!img) return;
    // The pause waits for the fade to end, so the icon keeps turning while it disappears. The
    // callback holds its own handle to the spin and does not need this object.
    Engine::Tween spin = rotateTween;
    iconTween =
        Engine::Tweens::DOFade(*img, 0.f, FadeSeconds).SetUpdate(true).OnComplete([spin] { spin.Pause(); });
}

}  // namespace Vexlore
