#pragma once
// The meta screens' designer data: the daily mission catalogue, the seven days of the login
// calendar and the home upgrades' prices and caps (data/meta.json).
#include <memory>
#include <string>
#include <vector>

#include "game/data/CardEnums.h"
#include "game/data/EnumMacros.h"
#include "game/data/LoadError.h"
#include "game/profile/record/TypeMission.h"

namespace Vexlore {

// One row of the mission catalogue; one row per mission type.
struct MissionInfo {
    TypeMission typeMission = TypeMission::WinBattles;
    std::string title1, title2;
    int amountRequest = 1;
    int typeReward = 0;  // 0 coins, 1 gems
    int amountReward = 0;
    int amountStarReward = 1;  // shown only
};

// What a calendar slot displays (the reward itself follows the slot's day).
#define VEX_TYPE_REWARD(X) X(Money) X(Gem) X(Card)
VEX_DECLARE_ENUM(TypeReward, VEX_TYPE_REWARD)
#undef VEX_TYPE_REWARD

struct DailyRewardSlot {
    int id = 0;  // the day index, 0..6
    TypeReward typeReward = TypeReward::Money;
    float amountIncome = 0;
    CardType cardRewardType = CardType::Plus_1;
};

// A home upgrade's price rises with each buy in a level, up to a number of buys per level.
struct HomeUpgradeConfig {
    int basePrice = 300;
    int priceStep = 150;
    int maxPerLevel = 5;
    // What one buy adds to the allies' damage (or health), as a share.
    float bonusPerBuy = 0.1f;
};

struct MetaConfig {
    std::vector<MissionInfo> listDailyMission;
    std::vector<DailyRewardSlot> dailyRewards;  // seven, by id
    HomeUpgradeConfig upgradeDamage, upgradeHp;

    // The catalogue row of a mission type, or null.
    const MissionInfo* FindMission(TypeMission type) const {
        for (const MissionInfo& row : listDailyMission)
            if (row.typeMission == type) return &row;
        return nullptr;
    }
    // The calendar slot of a day, or null.
    const DailyRewardSlot* FindDay(int id) const {
        for (const DailyRewardSlot& slot : dailyRewards)
            if (slot.id == id) return &slot;
        return nullptr;
    }

    static constexpr const char* kFile = "data/meta.json";
    // Reads data/meta.json from the assets folder (or the text given); throws DataLoadFailure
    // naming the field on the first problem.
    static MetaConfig Read(const std::string& text);
    static std::shared_ptr<const MetaConfig> LoadFromAssets(const std::string& assetsDir, LoadError& error);
};

}  // namespace Vexlore
