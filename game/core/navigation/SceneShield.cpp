/*
 * Fades an image with tweens on unscaled time. Show and Hide first stop the running fade through
 * Restart, then start their own; the closing work sits in OnKill, where restarting_ tells a fade
 * that was replaced from one that ended.
 */
#include "game/core/navigation/SceneShield.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace Vexlore {

Engine::Image* SceneShield::Shade() {
    // Looked up when first needed and then kept; an image already set is used as it is.
    if (!image) image = GetComponent<Engine::Image>();
    return image.get();
}

void SceneShield::Awake() {
    if (Engine::Image* img = Shade()) img->color = Engine::Color{0, 0, 0, 0};
}

void SceneShield::StopTween() {
    tween.Kill();
}

void SceneShield::Restart() {
    restarting_ = true;
    StopTween();
    restarting_ = false;
}

void SceneShield::Show(float opacity, std::function<void()> onComplete) {
    Restart();
    // Must follow Restart: stopping a Hide runs its callback, which deactivates the object.
    gameObject()->SetActive(true);
    Engine::Image* img = Shade();
    if (!img) {
        if (onComplete) onComplete();
        return;
    }
    // Finished when the fade ends in any way, killed with every animation too.
    // A fade cut short by the next Show or Hide goes on from where it stood.
    Engine::Ref<SceneShield> me(this);
    tween =
        Engine::Tweens::DOFade(*img, opacity, FadeSeconds).SetUpdate(true).OnKill([me, opacity, onComplete] {
            SceneShield* shield = me.get();
            if (shield && !shield->restarting_)
                if (Engine::Image* i = shield->Shade()) i->color.a = opacity;
            // Runs for a fade replaced by the next one too, so its caller still gets its call.
            if (onComplete) onComplete();
        });
}

void SceneShield::Hide() {
    Restart();
    Engine::Image* img = Shade();
    Engine::Ref<Engine::GameObject> self(gameObject());
    if (!img) {
        gameObject()->SetActive(false);
        return;
    }
    Engine::Ref<SceneShield> me(this);
    tween = Engine::Tweens::DOFade(*img, 0.f, FadeSeconds).SetUpdate(true).OnKill([me, self] {
        SceneShield* shield = me.get();
        if (shield && !shield->restarting_)
            if (Engine::Image* i = shield->Shade()) i->color.a = 0;
        if (self) self->SetActive(false);
    });
}

}  // namespace Vexlore
