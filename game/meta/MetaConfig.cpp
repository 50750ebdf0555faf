/*
 * Parses the meta screens' JSON into a MetaConfig and refuses it at the first problem found. Read
 * does the parsing and throws; LoadFromAssets wraps it and turns an unopened file or an exception
 * into a LoadError and a null result. Values are checked as each row is read, and the row counts
 * once the whole list is in.
 */
#include "game/meta/MetaConfig.h"

#include <fstream>
#include <set>
#include <sstream>

#include "game/data/DataReaders.h"
#include "game/data/JsonFields.h"

namespace Vexlore {
namespace {

HomeUpgradeConfig ReadUpgrade(JsonFields& f) {
    HomeUpgradeConfig c;
    c.basePrice = f.IntAtLeast("basePrice", 1);
    c.priceStep = f.IntAtLeast("priceStep", 0);
    c.maxPerLevel = f.IntAtLeast("maxPerLevel", 1);
    c.bonusPerBuy = f.NonNegative("bonusPerBuy");
    // A share of exactly 1 still passes.
    if (c.bonusPerBuy > 1.f) f.Fail("bonusPerBuy", "a share above 1 doubles the army with one buy");
    f.Finish();
    return c;
}

}  // namespace

MetaConfig MetaConfig::Read(const std::string& text) {
    const nlohmann::json root = DataReaders::ParseJson(kFile, text);
    JsonFields top(kFile, root, "");
    MetaConfig config;
    std::set<TypeMission> seen;
    top.Objects("listDailyMission", [&](JsonFields& f) {
        MissionInfo row;
        row.typeMission = f.Enum<TypeMission>("typeMission");
        // FindMission returns the first match, so a second row for a type could not be reached
        // through it.
        if (!seen.insert(row.typeMission).second) f.Fail("typeMission", "second row for this mission type");
        row.title1 = f.NonEmptyString("title1");
        row.title2 = f.String("title2");
        row.amountRequest = f.IntAtLeast("amountRequest", 1);
        row.typeReward = f.IntAtLeast("typeReward", 0);
        if (row.typeReward > 1) f.Fail("typeReward", "0 (coins) or 1 (gems)");
        row.amountReward = f.IntAtLeast("amountReward", 0);
        row.amountStarReward = f.IntAtLeast("amountStarReward", 0);
        f.Finish();
        config.listDailyMission.push_back(std::move(row));
    });
    // Duplicates were refused above, so a set as large as the enum means that each type has its
    // row.
    if (seen.size() != static_cast<size_t>(EnumCount<TypeMission>()))
        top.Fail("listDailyMission", "needs one row for every mission type");
    top.Objects("dailyRewards", [&](JsonFields& f) {
        DailyRewardSlot slot;
        slot.id = f.IntAtLeast("id", 0);
        // The id must equal the number of slots already read: the third row must carry 2. With the
        // size check below, this fixes the ids as 0 to 6.
        if (slot.id != static_cast<int>(config.dailyRewards.size()))
            f.Fail("id", "days are listed in order from 0");
        slot.typeReward = f.Enum<TypeReward>("typeReward");
        slot.amountIncome = f.NonNegative("amountIncome");
        slot.cardRewardType = f.Enum<CardType>("cardRewardType");
        f.Finish();
        config.dailyRewards.push_back(slot);
    });
    if (config.dailyRewards.size() != 7) top.Fail("dailyRewards", "the calendar has seven days");
    JsonFields upgrades = top.Object("homeUpgrades");
    JsonFields damage = upgrades.Object("damage");
    config.upgradeDamage = ReadUpgrade(damage);
    JsonFields hp = upgrades.Object("hp");
    config.upgradeHp = ReadUpgrade(hp);
    upgrades.Finish();
    top.Finish();
    return config;
}

std::shared_ptr<const MetaConfig> MetaConfig::LoadFromAssets(const std::string& assetsDir, LoadError& error) {
    // Binary mode hands the parser the file's bytes without newline translation.
    std::ifstream in(assetsDir + "/" + kFile, std::ios::binary);
    if (!in) {
        error = {kFile, "", "file not found in " + assetsDir};
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return std::make_shared<const MetaConfig>(Read(text.str()));
    } catch (const DataLoadFailure& failure) {
        // This handler comes first to keep the failure's own error details; the general one below
        // has only a message and leaves the field empty.
        error = failure.error;
    } catch (const std::exception& e) {
        error = {kFile, "", e.what()};
    }
    return nullptr;
}

}  // namespace Vexlore
