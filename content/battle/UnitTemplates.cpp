// A unit template for every kind and side, from the unit tuning; all go into the unit pool except
// the enemy kinds whose templates are bosses (Boss, Necromancer), which the roster places itself.
#include "content/battle/BattleAssets.h"
#include "content/battle/BattleTemplateNames.h"
#include "content/battle/UnitLooks.h"
#include "content/battle/UnitModels.h"
#include "engine/base/Log.h"
#include "game/battle/PlayerBase.h"
#include "game/battle/UnitTemplateBuilder.h"

namespace Vexlore::Content {

UnitTuning ToTuning(const UnitKindTuning& k, const std::string& name, bool isBot, Engine::Color color) {
    UnitTuning t;
    t.name = name;
    t.typeChar = k.typeChar;
    t.isBot = isBot;
    t.atkBase = k.atkBase;
    t.hpBase = k.hpBase;
    t.critDmgBase = k.critDmgBase;
    t.critChangeBase = k.critChangeBase;
    t.atkSpeed = k.atkSpeed;
    t.speed = k.speed;
    t.attackRange = k.attackRange;
    t.isRanged = k.isRanged;
    t.color = color;
    t.radius = k.radius;
    t.height = k.height;
    t.attackEvents = k.attackEvents;
    t.meleeClipLength = k.meleeClipLength;
    t.withBow = k.withBow;
    t.modelLevels = k.modelLevels;
    return t;
}

void BuildUnitTemplates(const UnitCatalogue& units, BattleAssets& out) {
    const UnitModelsResult& figures = UnitModels::EnsureLoaded();
    if (!figures.ok) Engine::Log::Error("The unit figures cannot be read: " + figures.error.Describe());
    for (const UnitKindTuning& kind : units.units) {
        for (bool isBot : {false, true}) {
            const std::string name = UnitTemplateTable::TemplateName(kind.typeChar, isBot);
            PlayerBase* unit = UnitTemplateBuilder::Build(
                ToTuning(kind, name, isBot, isBot ? kind.enemyColor : kind.allyColor));
            DressUnit(*unit->gameObject(), ToString(kind.typeChar), isBot);
            out.units[name] = unit->gameObject();
            if (UnitTemplateTable::Covers(kind.typeChar))
                (isBot ? out.table->enemy : out.table->ally)[kind.typeChar] = unit->gameObject();
            const bool bossKind = kind.typeChar == TypeChar::Boss || kind.typeChar == TypeChar::Necromancer;
            if (isBot && bossKind) continue;
            (isBot ? out.pool->PrefabEnemyBases : out.pool->PrefabPlayerBases)[kind.typeChar] = unit;
        }
    }
}

}  // namespace Vexlore::Content
