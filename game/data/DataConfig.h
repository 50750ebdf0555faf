#pragma once
// The battle card configuration: the card catalogue, the card unlock list and the shared combat
// constants. Scene templates, effects and pictures that the same designer asset names are built by
// content/ and are not part of this record.
#include <string>
#include <vector>

#include "game/data/CardData.h"
#include "game/data/CardUnlockData.h"

namespace Vexlore {

struct DataConfig {
    float baseAttackCoolDown = 0.68f;
    std::vector<CardData> collectionCard;                 // catalogue order is the display order everywhere
    std::vector<CardUnlockData> cardUnlockByLevelConfig;  // in rising levelUnlock order
    float range = 0;                                      // straight-flight speed of projectiles
    float lifeTime = 0;                                   // base life time of projectiles
    float fireRate = 0;                                   // base fire rate of ranged units
    CardType cardTypeToFind = CardType::Plus_1;

    // The first row of that type, or null.
    const CardData* FindCard(CardType type) const;
    // maxLv of the first row of that type (0 without a row).
    int MaxLv(CardType type) const;
    // Copies needed to leave `level`: 0 without a row, at or above maxLv, or past the list.
    int GetNumCardNeedToUpLevel(CardType type, int level) const;
};

// The designer asset holding the configuration, with the designers' maintenance operations.
struct DataConfigSO {
    Vexlore::DataConfig DataConfig;

    void AutoFixStats();
    void AutoFixMaxLevel();
    void AutoSetFirstInfo();
    void AutoSetFirstAvt();
    void SetValueCollectionCard();
    // Logs and returns the 0-based position of the first row of cardTypeToFind (-1 when none).
    int FindCardIndexInCardData() const;
};

}  // namespace Vexlore
