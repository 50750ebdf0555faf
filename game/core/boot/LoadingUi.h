#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vexlore {

// The Loading scene's progress bar. The progress is faked over `fakeLoadTime`; at its end the
// banner is asked for, Loading closes and Gameplay opens.
class LoadingUi : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::RectTransform> progressBar;
    Engine::Ref<Engine::RectTransform> progressBg;  // full width
    float fakeLoadTime = 10;
    float loadProcess = 0;  // 0..1

    void StartLoading();
    // Runs the rest of the bar in one second (the app-open ad has closed).
    void JoinGame();

    void OnCloned(const Engine::CloneMap& map) override;

    // Whether a Loading bar has run to its end in this run.
    static bool Completed();

private:
    void SetProgress(float value, float fullWidth);
    float FullWidth() const;
    void Finish();

    bool finished_ = false;
    bool joining_ = false;
};

}  // namespace Vexlore
