#pragma once
// The unit's body model switcher: shows one model by card level and tier, and hands the unit the
// animator and body renderer of the model shown.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/visual/MeshRenderer.h"
#include "game/data/ModelSwitcher.h"

namespace Vexlore {

class ModelByLevelCharacter : public ModelByLevel {
public:
    Engine::Ref<Engine::Animator> curAnimator;
    Engine::Ref<Engine::MeshRenderer> curRenderer;

    void SetModel(int level, int amount) override;
    void SetModelByIndex(int index) override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void TakeParts();
};

}  // namespace Vexlore
