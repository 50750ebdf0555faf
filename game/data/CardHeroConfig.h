#pragma once
#include <string>

#include "game/data/CardEnums.h"
#include "game/data/HeroEnums.h"
#include "game/data/IConfig.h"

namespace Vexlore {

// One hero talent. Profile records are matched to it by nameCard.
struct CardHeroConfig : IConfig {
    CardHeroType cardType = CardHeroType::Attack;
    CardRarity rarity = CardRarity::Common;
    std::string nameCard;
    std::string desCard;
    std::string statCard;  // display pattern; "*" stands for the value
    float baseStat = 0;
    float bonusStatPerLv = 0;
    int cardNeedToUpPerLv = 0;
    std::string avt;
    int maxLv = 100;
    TypeBonus typeBonus = TypeBonus::Plus;
    TypeUnlock typeUnlock = TypeUnlock::Level;
    int countUnlock = 0;

    EnumKey GetKey() const override { return EnumKey::Of(cardType); }

    // The talent's value at talent level `level` looking `plusLevel` levels ahead.
    float ValueAt(int level, int plusLevel) const {
        return baseStat + bonusStatPerLv * (plusLevel + level - 1);
    }
    // "Unlock at Level {0}" and its siblings; throws std::out_of_range naming typeUnlock otherwise.
    std::string GetUnlockCondition() const;
    int CardNeedToUp(int level) const { return level * cardNeedToUpPerLv; }
};

}  // namespace Vexlore
