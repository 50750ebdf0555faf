/*
 * Shows one object of a list by hiding them all and then activating the chosen one. ModelByLevel
 * finds the index from a card level or takes it directly, and remembers the choice in curModel;
 * ModelComponent remembers nothing.
 */
#include "game/data/ModelSwitcher.h"

namespace Vexlore {
namespace {

void SetActive(const ModelRef& model, bool active) {
    if (model) model->SetActive(active);
}

void ShowOnly(const std::vector<ModelRef>& pieces, int index) {
    for (const ModelRef& piece : pieces) SetActive(piece, false);
    // Clamping turns -1 into the first piece and 9 of 3 into the last; it needs a non-empty list.
    if (!pieces.empty()) SetActive(pieces[ModelLookup::ClampIndex(index, pieces.size())], true);
}

}  // namespace

// The index must be in range; both callers clamp it and skip empty lists. Hiding comes first, so
// an object listed twice still ends up visible.
void ModelByLevel::Show(size_t index) {
    for (const auto& entry : models) SetActive(entry.model, false);
    curModel = models[index].model;
    SetActive(curModel, true);
}

void ModelByLevel::SetModel(int level, int amount) {
    auto index = ModelLookup::UnitModelIndex(models, level, amount);
    if (index) Show(*index);
}

void ModelByLevel::SetModelByIndex(int index) {
    if (!models.empty()) Show(ModelLookup::ClampIndex(index, models.size()));
}

void ModelByLevel::OnCloned(const Engine::CloneMap& map) {
    for (auto& entry : models) map.Remap(entry.model);
    map.Remap(curModel);
}

void ModelComponent::SetUpArmor(int index) {
    ShowOnly(armors, index);
}

void ModelComponent::SetUpShield(int index) {
    ShowOnly(shields, index);
}

void ModelComponent::ResetAll() {
    for (const ModelRef& piece : shields) SetActive(piece, false);
    for (const ModelRef& piece : armors) SetActive(piece, false);
}

void ModelComponent::OnCloned(const Engine::CloneMap& map) {
    for (auto& piece : shields) map.Remap(piece);
    for (auto& piece : armors) map.Remap(piece);
}

}  // namespace Vexlore
