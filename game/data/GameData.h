#pragma once
// Every catalogue read from the designer data, as the assets the rest of the game holds.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/DataCardNewConfig.h"
#include "game/data/DataConfig.h"
#include "game/data/DataHero.h"
#include "game/data/DataLevelSO.h"
#include "game/data/LevelConfig.h"
#include "game/data/ModelByLevel.h"
#include "game/data/RollRatioConfig.h"
#include "game/data/ShopPrices.h"
#include "game/data/SpecialAbi.h"
#include "game/data/StatBarData.h"
#include "game/data/SummoningRateCollection.h"

namespace Vexlore {

struct GameData {
    std::shared_ptr<DataConfigSO> dataConfig;  // cards, card unlocks, combat constants
    std::map<std::string, std::shared_ptr<const SpecialAbiAsset>> abilities;  // by asset name
    std::shared_ptr<DataHero> dataHero;
    std::shared_ptr<StatBarData> statBarData;
    std::shared_ptr<DataCardNewConfig> dataCardNewConfig;
    std::shared_ptr<SummoningRateCollection> summoningRateCollection;
    std::shared_ptr<RollRatioConfig> rollRatioConfig;
    std::shared_ptr<LevelConfig> levelConfig;
    std::vector<std::string> levelNames;       // the "Level" column of the "Levels" table, in file order
    std::shared_ptr<DataLevelSO> dataLevelSO;  // template names keyed 1..N, in level name order
    std::shared_ptr<ModelByLevelConfig> modelByLevelConfig;
    std::shared_ptr<const ShopPrices> shopPrices;

    // The assets of the data container, in its list order (Init not yet run).
    std::vector<std::shared_ptr<Data>> ContainerData() const {
        return {dataHero, statBarData, dataCardNewConfig};
    }
};

}  // namespace Vexlore
