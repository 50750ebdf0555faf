#pragma once
// The templates and effects of the battle card configuration asset that the magic circle and the
// spells spawn: the plain ally and enemy units, the bee and spider sources of the card abilities,
// the four spell objects and their effects, and the card pick-up effect. content/ fills them when it
// builds the Gameplay scene; they live in the current world, so a fresh world starts with none.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vexlore {

class PlayerBase;
class UsableItem;

struct BattleTemplates {
    Engine::Ref<PlayerBase> prefabPlayer, prefabEnemy;
    Engine::Ref<PlayerBase> prefabBeeP, prefabBeeE, prefabSpiderP, prefabSpiderE;
    Engine::Ref<UsableItem> prefabTnt, prefabMeteor, prefabPoison, prefabUfo;
    Engine::Ref<Engine::GameObject> effectCollectCard, effectTnt, effectUfo, effectPoison, effectMeteor;
    // Where a trap breaks on the track.
    Engine::Ref<Engine::GameObject> effectDestroyObstacle;

    // The templates of the current world.
    static BattleTemplates& Get();
};

}  // namespace Vexlore
