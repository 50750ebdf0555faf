#pragma once
// A second, flat card table on the catalogue framework: one bonus value per card and level.
#include <string>
#include <vector>

#include "game/data/CardEnums.h"
#include "game/data/Data.h"
#include "game/data/HeroEnums.h"

namespace Vexlore {

struct CardConfigNew : IConfig {
    CardType cardType = CardType::Plus_1;
    std::string nameCard;
    std::string desCard;
    std::string statCard;
    float baseStat = 0;
    float bonusStatPerLv = 0;
    int cardNeedToUpPerLv = 0;
    std::string avt;
    int maxLv = 100;
    TypeBonus typeBonus = TypeBonus::Plus;
    StatBonusType statBonusType = StatBonusType::None;

    EnumKey GetKey() const override { return EnumKey::Of(cardType); }
    static int GetCardNeedToUp(int level, int coef) { return level * coef; }
};

class DataCardNewConfig : public Data {
public:
    std::vector<CardConfigNew> listCardConfigNews;

    void Init() override {
        itemDictionary.clear();
        AddItemDataFromList(listCardConfigNews);
    }
    // maxLv of the row filed under the card type (0 when none, or before Init).
    int MaxLvCardByType(CardType type) const {
        const CardConfigNew* row = FindItemData<CardConfigNew>(type);
        return row ? row->maxLv : 0;
    }
};

}  // namespace Vexlore
