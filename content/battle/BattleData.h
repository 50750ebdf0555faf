#pragma once
// The designer data the battle's templates are built from: the catalogues (cards, level records,
// level names), the unit tuning and every level template named by the "Levels" table. Read once
// per process from the assets folder; a bad file is one error naming the file and the field.
#include <map>
#include <memory>
#include <string>

#include "game/data/DataLoader.h"
#include "game/data/LoadError.h"
#include "game/data/UnitCatalogue.h"

namespace Vexlore {
struct LevelTemplateData;
}  // namespace Vexlore

namespace Vexlore::Content {

struct BattleData {
    std::shared_ptr<const GameData> game;
    std::shared_ptr<const UnitCatalogue> units;
    // In the order of the level names.
    std::vector<std::shared_ptr<const LevelTemplateData>> levels;
};

struct BattleDataResult {
    std::shared_ptr<const BattleData> data;  // null on failure
    LoadError error;
    bool Ok() const { return data != nullptr; }
};

// Every unit template name a level may use: "prefab<Kind>P/E" (Human: "prefabPlayer",
// "prefabEnemy") and the bosses.
bool IsUnitTemplateName(const std::string& name);

// Reads everything from `assetsDir`.
BattleDataResult LoadBattleData(const std::string& assetsDir);
// The data of the default assets folder, read on first use and kept for the run.
const BattleDataResult& DefaultBattleData();

}  // namespace Vexlore::Content
