#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Vexlore {

// A full-screen black image that fades in to dim what is behind it and fades out again. Fades run
// on real time, so they also finish while the game clock is stopped, and a fade killed from
// outside (every animation killed at once) still ends as it would have: at its opacity, or hidden.
class SceneShield : public Engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.5f;

    Engine::Ref<Engine::Image> image;
    Engine::Tween tween;

    void Awake() override;

    // Activates the shield and fades it to `opacity`; onComplete (if any) runs when it gets there.
    void Show(float opacity, std::function<void()> onComplete = {});
    // Fades to nothing, then deactivates the shield.
    void Hide();
    void StopTween();

protected:
    Engine::Image* Shade();

private:
    // Stops the running fade for the next one, which starts from where it stood.
    void Restart();
    bool restarting_ = false;
};

}  // namespace Vexlore
