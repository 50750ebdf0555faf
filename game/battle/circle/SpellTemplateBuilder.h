#pragma once
// Builds the four spell templates in code: a root tagged "Disaster" with the spell object, its
// trigger box (off until the spell lands) and a body to look at. Content builds the Gameplay
// scene's templates with it; tests build the ones they need through the same code.
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "game/data/CardEnums.h"

namespace Vexlore {

class UsableItem;

class SpellTemplateBuilder {
public:
    // The reach of each kind: the TNT and poison blasts around the landing point, the meteor's
    // crater, and the UFO's beam reaching down to the ground from 3 units up.
    static Engine::Vec3 BoxCenter(TypeItem kind);
    static Engine::Vec3 BoxSize(TypeItem kind);

    // A template (outside every scene).
    static UsableItem* Build(TypeItem kind);
    // The effect shown when a spell of that kind goes off: a burst that removes itself.
    static Engine::GameObject* BuildEffect(TypeItem kind);
};

}  // namespace Vexlore
