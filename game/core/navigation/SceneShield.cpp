#include "game/core/navigation/SceneShield.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace Vexlore {

Engine::Image* SceneShield::Shade() {
    if (!image) image = GetComponent<Engine::Image>();
    return image.get();
}

void SceneShield::Awake() {
    if (Engine::Image* img = Shade()) img->color = Engine::Color{0, 0, 0, 0};
}

void SceneShield::StopTween() {
    tween.Kill();
}

void SceneShield::Show(float opacity, std::function<void()> onComplete) {
    StopTween();
    gameObject()->SetActive(true);
    Engine::Image* img = Shade();
    if (!img) {
        if (onComplete) onComplete();
        return;
    }
    tween = Engine::Tweens::DOFade(*img, opacity, FadeSeconds).SetUpdate(true).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void SceneShield::Hide() {
    StopTween();
    Engine::Image* img = Shade();
    Engine::Ref<Engine::GameObject> self(gameObject());
    if (!img) {
        gameObject()->SetActive(false);
        return;
    }
    tween = Engine::Tweens::DOFade(*img, 0.f, FadeSeconds).SetUpdate(true).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

}  // namespace Vexlore
