#include "game/battle/units/ModelByLevelCharacter.h"

#include "engine/core/CloneMap.h"

namespace Vexlore {

void ModelByLevelCharacter::SetModel(int level, int amount) {
    ModelByLevel::SetModel(level, amount);
    TakeParts();
}

void ModelByLevelCharacter::SetModelByIndex(int index) {
    ModelByLevel::SetModelByIndex(index);
    TakeParts();
}

void ModelByLevelCharacter::OnCloned(const Engine::CloneMap& map) {
    ModelByLevel::OnCloned(map);
    map.Remap(curAnimator);
    map.Remap(curRenderer);
}

void ModelByLevelCharacter::TakeParts() {
    Engine::GameObject* model = curModel.get();
    if (!model) return;
    curAnimator = model->GetComponent<Engine::Animator>();
    // The first renderer among the model's children (the model's own first), hidden ones included.
    curRenderer = model->GetComponentInChildren<Engine::MeshRenderer>(true);
}

}  // namespace Vexlore
