#pragma once
#include "engine/core/Ref.h"
#include "game/core/boot/LoadingUi.h"
#include "game/core/navigation/Scene.h"

namespace Vexlore {

// The Loading scene's root: checks the internet connection, then runs the progress bar.
class LoadingScene : public Scene {
public:
    Engine::Ref<LoadingUi> loadingUi;

    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Vexlore
