// A unit template for every kind and side, from the unit tuning; all go into the unit pool except
// the enemy kinds whose templates are bosses (Boss, Necromancer), which the roster places itself.
#include "content/battle/BattleAssets.h"
#include "content/battle/BattleTemplateNames.h"
#include "content/battle/UnitLooks.h"
#include "content/battle/UnitModels.h"
#include "engine/base/Log.h"
#include "game/battle/units/PlayerBase.h"
#include "game/battle/units/UnitTemplateBuilder.h"

namespace Vexlore::Content {

void BuildUnitTemplates(const UnitCatalogue& units, BattleAssets& out) {
    const UnitModelsResult& figures = UnitModels::EnsureLoaded();
    if (!figures.ok) Engine::Log::Error("The unit figures cannot be read: " + figures.error.Describe());
    for (const UnitKindTuning& kind : units.units) {
        for (bool isBot : {false, true}) {
            const std::string name = UnitTemplateTable::TemplateName(kind.typeChar, isBot);
            PlayerBase* unit = UnitTemplateBuilder::Build(UnitTuning::Of(kind, name, isBot));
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
