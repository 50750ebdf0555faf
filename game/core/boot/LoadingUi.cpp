/*
 * Animates the loading bar and hands over to Gameplay. StartLoading runs the slow tween and
 * JoinGame replaces it with a quick one; both feed SetProgress and end in Finish. The finished_
 * and joining_ flags keep a late start from competing with the quick run and keep the hand-over
 * from happening twice.
 */
#include "game/core/boot/LoadingUi.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/boot/Config.h"
#include "game/core/boot/ShellLinks.h"
#include "game/core/navigation/SceneManager.h"

namespace Vexlore {

namespace {
constexpr float kJoinSeconds = 1.f;

struct LoadingRun {
    bool completed = false;
};
}  // namespace

bool LoadingUi::Completed() {
    return Engine::World::Current().Extension<LoadingRun>().completed;
}

float LoadingUi::FullWidth() const {
    Engine::RectTransform* bg = progressBg.get();
    return bg ? bg->rect().width : 0.f;
}

// The bar's width is a share of the background's: at 0.25 of a 400-wide background it is 100. The
// stored value is also where JoinGame picks up.
void LoadingUi::SetProgress(float value, float fullWidth) {
    loadProcess = value;
    if (Engine::RectTransform* bar = progressBar.get())
        bar->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, fullWidth * value);
}

void LoadingUi::StartLoading() {
    if (finished_ || joining_) return;  // the quick finish already runs
    const float full = FullWidth();
    Engine::Ref<LoadingUi> self(this);
    Engine::Tweens::Float(0.f, 1.f, fakeLoadTime,
                          [self, full](float v) {
                              if (self) self->SetProgress(v, full);
                          })
        .SetLink(gameObject())
        .OnComplete([self] {
            if (self) self->Finish();
        });
}

void LoadingUi::JoinGame() {
    if (finished_) return;
    joining_ = true;
    // Both tweens are linked to this object, so this stops the slow one before the quick one
    // writes the same width. From 0.4, the bar covers the remaining 0.6 in one second.
    Engine::Tweens::Kill(gameObject());
    const float full = FullWidth();
    Engine::Ref<LoadingUi> self(this);
    Engine::Tweens::Float(loadProcess, 1.f, kJoinSeconds,
                          [self, full](float v) {
                              if (self) self->SetProgress(v, full);
                          })
        .SetLink(gameObject())
        .OnComplete([self] {
            if (self) self->Finish();
        });
}

void LoadingUi::Finish() {
    if (finished_) return;
    finished_ = true;
    SetProgress(1.f, FullWidth());
    if (auto& loadBanner = ShellLinks::Get().loadBanner) loadBanner();
    if (Config* config = Config::Instance()) config->isLoading = false;
    // Kept with the World because this object is destroyed below; GameManager's consent callback
    // reads it to avoid opening Loading again.
    Engine::World::Current().Extension<LoadingRun>().completed = true;
    // Reaches tweens outside this scene as well, which is why LoadingShield rebuilds its spin when
    // needed.
    Engine::Tweens::KillAll();
    SceneManager::CloseScene(SceneID::Loading);
    SceneManager::OpenScene(SceneID::Gameplay);
    Engine::Destroy(gameObject());
}

void LoadingUi::OnCloned(const Engine::CloneMap& map) {
    map.Remap(background);
    map.Remap(progressBar);
    map.Remap(progressBg);
}

}  // namespace Vexlore
