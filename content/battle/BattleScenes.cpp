/*
 * Builds the Gameplay scene and supplies the game manager with the battle's templates.
 * RegisterBattleScenes stores the functions in the scene table and ShellLinks, which call them
 * later. Both scene functions fetch the set from BattleAssets::Current, handle null when the
 * designer data could not be read, and install the set before they wire anything to it.
 * ReturnLevelUnits works on the level in play and does nothing when there is none.
 */
#include "content/battle/BattleScenes.h"

#include "content/SceneTable.h"
#include "content/UiKit.h"
#include "content/battle/BattleAssets.h"
#include "content/shell/ShellContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/pool/TemplatePool.h"
#include "engine/ui/Canvas.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/units/BulletPool.h"
#include "game/battle/units/PlayerBase.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/ShellLinks.h"
#include "game/data/DataContainer.h"

namespace Vexlore::Content {

void RegisterBattleScenes() {
    SceneTable::Set(SceneID::Gameplay, BuildGameplayScene);
    SceneTable::Extend(SceneID::GameManager, ExtendGameManagerScene);
    ShellLinks::Get().returnLevelUnits = ReturnLevelUnits;
}

void ReturnLevelUnits() {
    Level* level = Level::Instance();
    if (!level) return;
    for (PlayerBase* unit : level->gameObject()->GetComponentsInChildren<PlayerBase>(true)) {
        // Taken before the reset, which may destroy the unit; the check below then sees an empty
        // reference instead of using a dead pointer.
        Engine::Ref<PlayerBase> ref(unit);
        unit->ResetAll();
        // Units the pool did not make go with the level.
        if (ref && Engine::TemplatePool::IsSpawned(unit->gameObject()))
            Engine::TemplatePool::Despawn(unit->gameObject());
    }
}

void ExtendGameManagerScene(Engine::Scene& /*scene*/) {
    BattleAssets* assets = BattleAssets::Current();
    if (!assets) return;
    assets->Install();
    if (GameManager* gm = Engine::FindObjectOfType<GameManager>(true)) {
        gm->pool = assets->pool;
        // Reads the link that Install has just set, so this must stay after that call.
        gm->DataConfig = BattleLinks::Get().dataConfig;
        gm->summoningRateCollection = assets->data->game->summoningRateCollection;
    }
    // A list that already has entries is left alone, so entering the scene again does not
    // overwrite it.
    if (DataContainer* container = DataContainer::Instance(); container && container->listData.empty())
        container->listData = assets->data->game->ContainerData();
}

void BuildGameplayScene(Engine::Scene& scene) {
    BattleAssets* assets = BattleAssets::Current();
    if (!assets) {
        // Without its data the battle cannot be built; the screen still exists so navigation works.
        BuildScreenRoot(scene, false);
        return;
    }
    assets->Install();
    // Everything hangs under the root: the scene manager adopts the root and lets the scene go.
    Engine::GameObject* root = Engine::GameObject::Create(scene.name());
    auto* gameplay = root->AddComponent<Gameplay>();
    // Asks Gameplay to build a level when it starts; without it the scene would stay empty of
    // units.
    gameplay->needLoad = true;
    gameplay->dataLevelSO = assets->dataLevelSO;
    gameplay->levelConfig = assets->data->game->levelConfig;

    Engine::Canvas* canvas = MakeCanvas("BattleCanvas", 5, &root->transform());
    Engine::GameObject* hud = Engine::GameObject::Create("BattleUI", &canvas->transform());
    // The HUD starts hidden and is handed over through battleUi, since a search for active objects
    // could miss it.
    hud->SetActive(false);
    gameplay->battleUi = hud;

    Engine::GameObject::Create("GameController", &root->transform())->AddComponent<GameController>();
    auto* bullets = Engine::GameObject::Create("BulletPool", &root->transform())->AddComponent<BulletPool>();
    bullets->prefab = assets->bullet;
}

}  // namespace Vexlore::Content
