/*
 * Pairs a name and a picture with each hero stat, in two lists keyed by two different enums. Init
 * builds the lookup dictionary from listStatConfig, so it has to run after that list is filled.
 */
#pragma once
// Labels of the hero panel's stat bars.
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/data/HeroEnums.h"

namespace Vexlore {

struct StatConfig : IConfig {
    CardHeroType cardHeroType = CardHeroType::Attack;
    std::string nameStat;
    std::string avt;
    EnumKey GetKey() const override { return EnumKey::Of(cardHeroType); }
};

struct MainStatConfig : IConfig {
    CardHeroMainType cardHeroType = CardHeroMainType::Attack;
    std::string nameStat;
    std::string avt;
    EnumKey GetKey() const override { return EnumKey::Of(cardHeroType); }
};

class StatBarData : public Data {
public:
    std::vector<StatConfig> listStatConfig;
    std::vector<MainStatConfig> listMainStatConfig;

    void Init() override {
        // Emptied first so that a second Init reflects the current list and keeps no entries from
        // the earlier one.
        itemDictionary.clear();
        AddItemDataFromList(listStatConfig);
    }
};

}  // namespace Vexlore
