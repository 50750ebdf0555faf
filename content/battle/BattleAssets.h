#pragma once
// The battle's templates, built in code from the designer data once per world: a unit template for
// every kind and side, the three bosses and the necromancer's minion, the bullet with its four
// skins, the hit and explosion effects, the units' widget, the skies, the unit pool and one level
// template per name of the "Levels" table.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/battle/BattleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/visual/RenderSettings.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/SaveBossData.h"
#include "game/battle/units/Bullet.h"
#include "game/battle/units/Pool.h"

namespace Vexlore {
struct LevelTemplateData;
struct TrackObjectData;
}  // namespace Vexlore

namespace Vexlore::Content {

struct BattleAssets {
    std::shared_ptr<const BattleData> data;
    // Every unit, boss and minion template by name.
    std::map<std::string, Engine::Ref<Engine::GameObject>> units;
    std::shared_ptr<Pool> pool;
    // The configuration's templates by kind and side, for the roster recorder.
    std::shared_ptr<UnitTemplateTable> table;
    Engine::Ref<Bullet> bullet;
    Engine::Ref<Engine::GameObject> infoUi, effectHit, effectHit2, effectEnemyDead, effectBlock,
        effectReflect;
    std::vector<Engine::Sky> skies;  // by SkyBox
    // Level templates keyed 1..N in the order of the level names.
    std::shared_ptr<LevelTemplates> dataLevelSO;

    Engine::GameObject* Unit(const std::string& name) const;

    // The templates of the current world, built from the default designer data on first use; null
    // (the load error logged) when the data cannot be read.
    static BattleAssets* Current();
    static std::unique_ptr<BattleAssets> Build(std::shared_ptr<const BattleData> data);

    // Links the battle to them in the current world: card configuration, effect and widget
    // templates, and the unit pool.
    void Install() const;
};

// What a level's track objects become. The default leaves a named marker where each one stands;
// the track's content sets its own to build the gates and traps.
using TrackObjectFactory =
    std::function<Engine::GameObject*(const TrackObjectData& object, Engine::Transform& track)>;
TrackObjectFactory& TrackFactory();

// ---- the builders (one file each) ----
void BuildUnitTemplates(const UnitCatalogue& units, BattleAssets& out);
void BuildBossTemplates(const UnitCatalogue& units, BattleAssets& out);
void BuildBattleProps(BattleAssets& out);
// The fight's pooled effects: hit sparks, the death puff, the block and reflect flashes.
void BuildFightEffects(BattleAssets& out);
// A level template (outside every scene) from its designer data.
Engine::GameObject* BuildLevelTemplate(const LevelTemplateData& level, const BattleAssets& templates);

}  // namespace Vexlore::Content
