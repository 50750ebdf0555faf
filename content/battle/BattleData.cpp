/*
 * Loads the designer data in stages and returns at the first error, so a result holds either
 * complete data or null with one error. The order follows the needs: the level loader takes its
 * names from the game data, and the track objects can be checked only once the levels are read.
 * DefaultBattleData runs the load once and shares the result between all callers.
 */
#include "content/battle/BattleData.h"

#include <mutex>

#include "content/battle/BattleTemplateNames.h"
#include "game/battle/level/SaveBossData.h"
#include "game/battle/track/TrackObjectSpec.h"
#include "game/data/LevelTemplateLoader.h"

namespace Vexlore::Content {

bool IsUnitTemplateName(const std::string& name) {
    for (int i = 0; i < EnumCount<TypeChar>(); ++i)
        for (bool isBot : {false, true})
            if (name == UnitTemplateTable::TemplateName(static_cast<TypeChar>(i), isBot)) return true;
    for (const char* boss : kBossTemplateNames)
        if (name == boss) return true;
    return false;
}

BattleDataResult LoadBattleData(const std::string& assetsDir) {
    LoadResult game = DataLoader::LoadAll(assetsDir);
    if (!game.Ok()) return {nullptr, game.error};
    UnitCatalogueResult units = UnitCatalogueLoader::Load(assetsDir);
    if (!units.Ok()) return {nullptr, units.error};
    LevelCatalogueResult levels =
        LevelTemplateLoader::LoadAll(assetsDir, game.data->levelNames, IsUnitTemplateName);
    if (!levels.Ok()) return {nullptr, levels.error};
    // The track objects' kinds and params, read as strictly as the rest of the level.
    for (const auto& [name, level] : levels.levels)
        if (LoadError bad = TrackObjectSpec::Check(*level); !bad.message.empty()) return {nullptr, bad};
    auto data = std::make_shared<BattleData>();
    data->game = game.data;
    data->units = units.catalogue;
    // Rebuilt from levelNames because the loaded collection is keyed by name and need not keep the
    // designer's order.
    for (const std::string& name : game.data->levelNames) data->levels.push_back(levels.levels.at(name));
    return {data, {}};
}

const BattleDataResult& DefaultBattleData() {
    static std::once_flag once;
    static BattleDataResult result;
    // Callers arriving from other threads wait here until the load has ended. A failed result is
    // kept too, so a corrected file is read only by a new process.
    std::call_once(once, [] { result = LoadBattleData(DataLoader::DefaultAssetsDir()); });
    return result;
}

}  // namespace Vexlore::Content
