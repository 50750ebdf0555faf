/*
 * Assembles the battle's templates from the designer data and hands them to the tables the fight
 * reads. Current keeps one set in a slot of the current world and fills it through Build at the
 * first call. Build passes the half-filled set from builder to builder, so the order of its calls
 * matters. Install copies the finished set's references into BattleLinks and BattleTemplates and
 * installs the pool; it creates no template, so a later scene can call it again.
 */
#include "content/battle/BattleAssets.h"

#include "content/GamePictures.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/units/PlayerBase.h"
#include "game/battle/units/UnitTemplateBuilder.h"
#include "game/data/LevelTemplate.h"

namespace Vexlore::Content {
namespace {
// Two fields because null templates alone cannot tell "not built yet" from "the build failed".
struct WorldTemplates {
    std::unique_ptr<BattleAssets> templates;
    bool tried = false;
};
}  // namespace

Engine::GameObject* BattleAssets::Unit(const std::string& name) const {
    auto it = units.find(name);
    return it == units.end() ? nullptr : it->second.get();
}

// The result is a reference to one static function, so assigning to it replaces the factory for
// every later caller in the process, not just for the current world.
TrackObjectFactory& TrackFactory() {
    static TrackObjectFactory factory = [](const TrackObjectData& object, Engine::Transform& track) {
        Engine::GameObject* marker = Engine::GameObject::Create(object.kind, &track);
        marker->transform().SetLocalPosition(object.position);
        return marker;
    };
    return factory;
}

std::unique_ptr<BattleAssets> BattleAssets::Build(std::shared_ptr<const BattleData> data) {
    auto out = std::make_unique<BattleAssets>();
    out->data = data;
    // Made before any builder runs: BuildBattleProps writes through this pointer.
    out->pool = std::make_shared<Pool>();
    out->table = std::make_shared<UnitTemplateTable>();
    GamePictures::Register(*data->game);
    BuildBattleProps(*out);
    BuildUnitTemplates(*data->units, *out);
    BuildBossTemplates(*data->units, *out);
    out->dataLevelSO = std::make_shared<LevelTemplates>();
    // Levels come last, as their builder receives the set with all unit templates already in it.
    for (const auto& level : data->levels)
        out->dataLevelSO->Levels1.emplace_back(BuildLevelTemplate(*level, *out));
    out->dataLevelSO->FillLevels();
    return out;
}

BattleAssets* BattleAssets::Current() {
    WorldTemplates& slot = Engine::World::Current().Extension<WorldTemplates>();
    if (!slot.tried) {
        // Marked before loading, so a failure is logged once per world and later calls just return
        // null.
        slot.tried = true;
        const BattleDataResult& data = DefaultBattleData();
        if (data.Ok())
            slot.templates = Build(data.data);
        else
            Engine::Log::Error("The battle's designer data cannot be read: " + data.error.Describe());
    }
    return slot.templates.get();
}

void BattleAssets::Install() const {
    BattleLinks& links = BattleLinks::Get();
    // The pointer leads to the inner DataConfig but shares ownership of the object around it,
    // which therefore lives as long as the link does.
    links.dataConfig =
        std::shared_ptr<const DataConfig>(data->game->dataConfig, &data->game->dataConfig->DataConfig);
    links.effectHit = effectHit;
    links.effectHit2 = effectHit2;
    links.effectEnemyDead = effectEnemyDead;
    links.effectBlock = effectBlock;
    links.effectReflect = effectReflect;
    links.prefabInfoUI = infoUi;
    pool->Install();
    // The plain units and the ability sources the magic circle spawns.
    Vexlore::BattleTemplates& spawns = Vexlore::BattleTemplates::Get();
    // A name with no template gives a null link instead of a failure here.
    auto unit = [this](TypeChar type, bool isBot) -> Engine::Ref<PlayerBase> {
        Engine::GameObject* go = Unit(UnitTemplateTable::TemplateName(type, isBot));
        return go ? go->GetComponent<PlayerBase>() : nullptr;
    };
    spawns.prefabPlayer = unit(TypeChar::Human, false);
    spawns.prefabEnemy = unit(TypeChar::Human, true);
    spawns.prefabBeeP = unit(TypeChar::Bee, false);
    spawns.prefabBeeE = unit(TypeChar::Bee, true);
    spawns.prefabSpiderP = unit(TypeChar::Spider, false);
    spawns.prefabSpiderE = unit(TypeChar::Spider, true);
}

}  // namespace Vexlore::Content
