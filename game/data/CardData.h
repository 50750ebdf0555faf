#pragma once
#include <string>
#include <vector>

#include "game/data/CardEnums.h"
#include "game/data/CardInfoByLevel.h"
#include "game/data/CardLevelStats.h"

namespace Vexlore {

// One row of the battle card catalogue.
struct CardData {
    CardType cardType = CardType::Plus_1;
    CardRarity rarity = CardRarity::Common;
    std::string avatar;  // tier-0 and last-resort picture
    std::string nameCard;
    std::string desCard;
    float cost = 0;
    float hpBase = 0;
    float atkBase = 0;
    CardLevelStats stats;
    // Entry i: copies needed to go from level i + 1 to level i + 2.
    std::vector<int> numCardNeedToNextLevel;
    std::vector<CardInfoByLevel> info = std::vector<CardInfoByLevel>(1);
    float radius = 0.5f;
    float upRadiusPerLevel = 0;
    MethodUnlock methodUnlock = MethodUnlock::None;
    int levelRequired = 0;
    bool unlockByLevel = false;
    bool defaultUnlock = false;
    int maxLv = 20;
    bool canUpgrade = false;

    // Tier values for a card level: tier (level - 1) / 5.
    const std::string& GetName(int level) const;
    const std::string& GetDes(int level) const;
    const std::string& GetAvt(int level) const;
    // A tier past the table falls back to the first entry, an empty table to the row's own values.
    const std::string& GetNameByTier(int tier) const;
    const std::string& GetDesByTier(int tier) const;
    const std::string& GetAvtByTier(int tier) const;

    // Circle radius at a card level; the no-argument forms use the player's level of this card.
    float GetRadius(int level) const;
    float GetRadius() const;
    // The six stats at a card level through the single-row curves (0 above maxLv).
    CardStats GetCardStats(int level) const;
    CardStats GetCardStats() const;
};

}  // namespace Vexlore
