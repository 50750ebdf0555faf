#pragma once
// Scene behaviours that show one model out of a unit's alternatives: the body model by card level
// (ModelByLevel; the battle's ModelByLevelCharacter adds the animator on top), weapon models
// (EquipmentModels) and the shield and armour pieces of a model (ModelComponent).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/ModelByLevel.h"

namespace Vexlore {

using ModelRef = Engine::Ref<Engine::GameObject>;

class ModelByLevel : public Engine::Behaviour {
public:
    std::vector<ModelByLevelDataOf<ModelRef>> models;  // child objects, in rising level order
    ModelRef curModel;

    // Shows the model for a card level, `amount` tiers up; an empty list leaves everything as it is.
    virtual void SetModel(int level, int amount);
    // Shows the model at the index, clamped to the list.
    virtual void SetModelByIndex(int index);

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Show(size_t index);
};

class EquipmentModels : public ModelByLevel {};

class ModelComponent : public Engine::Behaviour {
public:
    std::vector<ModelRef> shields;
    std::vector<ModelRef> armors;

    // Hides every piece of the list, then shows the one at the clamped index.
    void SetUpArmor(int index);
    void SetUpShield(int index);
    void ResetAll();

    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Vexlore
