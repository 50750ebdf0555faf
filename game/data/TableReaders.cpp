// Reads the odds tables, the per-level records, the "Levels" name table and the weapon models.
#include <set>

#include "game/data/CsvReader.h"
#include "game/data/DataReaders.h"
#include "game/data/JsonFields.h"

namespace Vexlore::DataReaders {

// Both tables are filled in a local object that reaches out only after the last check, so a throw
// part way leaves the earlier collection in place.
void ReadSummoning(const std::string& file, const nlohmann::json& root, GameData& out) {
    JsonFields top(file, root, "");
    auto table = std::make_shared<SummoningRateCollection>();
    top.Objects("cardRateData", [&](JsonFields& f) {
        const int level = f.IntAtLeast("level", 1);
        CardRateData row;
        row.Common = f.NonNegative("Common");
        row.Rare = f.NonNegative("Rare");
        row.Epic = f.NonNegative("Epic");
        row.Legendary = f.NonNegative("Legendary");
        // emplace keeps the existing row and returns false for a repeated level, so a duplicate is
        // reported and not silently dropped.
        if (!table->cardRateData.emplace(level, row).second)
            f.Fail("level", "second odds row for level " + std::to_string(level));
    });
    // With one row present, GetCardRateData finds odds for whatever level it is asked. The
    // requirements table has no such check: without entries GetMaxLevel is 0.
    if (table->cardRateData.empty()) top.Fail("cardRateData", "the odds table needs at least one row");
    top.Objects("SummoningCardRollRequires", [&](JsonFields& f) {
        const int level = f.IntAtLeast("level", 1);
        const int count = f.IntAtLeast("count", 1);
        if (!table->SummoningCardRollRequires.emplace(level, count).second)
            f.Fail("level", "second requirement for level " + std::to_string(level));
    });
    top.Finish();
    out.summoningRateCollection = std::move(table);
}

// Needs out.dataHero to be loaded already, because its talents are checked against the new weights
// before these are published.
void ReadRollRatio(const std::string& file, const nlohmann::json& root, GameData& out) {
    JsonFields top(file, root, "");
    auto roll = std::make_shared<RollRatioConfig>();
    // Written by rarity name; the list is indexed by the rarity's value.
    JsonFields weights = top.Object("talentRarityWeights");
    // Going through the enum in value order puts the weight of rarity i at position i, whatever
    // order the file uses. This relies on the values running from 0 without gaps.
    for (int i = 0; i < EnumCount<CardRarity>(); ++i)
        roll->talentRarityWeights.push_back(weights.NonNegative(ToString(static_cast<CardRarity>(i))));
    weights.Finish();
    top.Finish();
    // A weight of 0 is accepted for a rarity that no talent has, and refused once a talent uses
    // it. The error points at the talent's own entry, while its message names the odds file.
    for (size_t i = 0; i < out.dataHero->listCardHeroConfig.size(); ++i) {
        const CardHeroConfig& t = out.dataHero->listCardHeroConfig[i];
        if (roll->TalentWeight(t.rarity) <= 0)
            throw DataLoadFailure({kHero, "listCardHeroConfig[" + std::to_string(i) + "].rarity",
                                   "talent \"" + t.nameCard + "\" can never be drawn: rarity " +
                                       ToString(t.rarity) + " has no weight in " + file});
    }
    out.rollRatioConfig = std::move(roll);
}

void ReadLevelConfig(const std::string& file, const nlohmann::json& root, GameData& out) {
    JsonFields top(file, root, "");
    auto config = std::make_shared<LevelConfig>();
    top.Objects("levels", [&](JsonFields& f) {
        const int level = f.Int("level");
        // Records are read by position, so their numbers must follow it.
        const int expected = static_cast<int>(config->levels.size()) + 1;
        // With two records stored, only number 3 is accepted next; a gap, a repeat or a swapped
        // pair fails at the first record out of place.
        if (level != expected)
            f.Fail("level",
                   "records are numbered 1, 2, 3, ... in order; expected " + std::to_string(expected));
        config->levels.emplace_back(level, f.IntAtLeast("coinReward", 0));
    });
    top.Finish();
    out.levelConfig = std::move(config);
}

// Needs out.levelConfig to be loaded, for the count check near the end. out.levelNames should come
// in empty: rows are appended to it directly, while the repeat check knows only the names read in
// this call.
void ReadLevelNames(const std::string& file, const std::string& text, GameData& out) {
    // Stays -1 until the header callback has found the column, which is how an empty table is
    // recognised after the parse.
    int column = -1;
    int row = 1;  // the header is row 1
    std::set<std::string> names;
    CsvStatus status = CsvReader::LoadFromString(
        text,
        [&](const std::map<std::string, int>& columns) {
            auto it = columns.find("Level");
            if (it == columns.end())
                throw DataLoadFailure({file, "Level", "the header has no \"Level\" column"});
            column = it->second;
        },
        [&](const std::vector<std::string>& cells) {
            // Counted before the checks, so the first record is reported as row 2.
            ++row;
            const std::string field = "row " + std::to_string(row) + ", column Level";
            // A row can be shorter than the header, so the index is checked for each one. The cast
            // also turns a column of -1 into a huge value, which fails here instead of indexing.
            if (static_cast<size_t>(column) >= cells.size())
                throw DataLoadFailure({file, field, "the row has no cell in the Level column"});
            const std::string& name = cells[static_cast<size_t>(column)];
            if (name.empty()) throw DataLoadFailure({file, field, "empty level name"});
            if (!names.insert(name).second)
                throw DataLoadFailure({file, field, "repeated level name " + name});
            out.levelNames.push_back(name);
        });
    // Tested before column, since a parse error ahead of the header also leaves column at -1 and
    // would be reported as an empty table.
    if (!status.ok) throw DataLoadFailure({file, "header", status.error});
    if (column < 0) throw DataLoadFailure({file, "header", "the table is empty"});
    if (out.levelNames.empty()) throw DataLoadFailure({file, "Level", "the table lists no level"});
    // A level counter picks record (L - 1) mod M, so every name needs its record.
    if (out.levelConfig->levels.size() < out.levelNames.size())
        throw DataLoadFailure({kLevelConfig, "levels",
                               "has " + std::to_string(out.levelConfig->levels.size()) + " records for " +
                                   std::to_string(out.levelNames.size()) + " levels in " + file});
    auto catalogue = std::make_shared<DataLevelSO>();
    catalogue->Levels1 = out.levelNames;
    catalogue->FillLevels();
    out.dataLevelSO = std::move(catalogue);
}

// Builds one list per weapon type in enum order, so a weapon's value is its index in
// models->weapons.
void ReadModels(const std::string& file, const nlohmann::json& root, GameData& out) {
    JsonFields top(file, root, "");
    auto models = std::make_shared<ModelByLevelConfig>();
    JsonFields weapons = top.Object("weapons");
    for (int i = 0; i < EnumCount<WeaponType>(); ++i) {
        ModelsByLevelData list;
        weapons.Objects(ToString(static_cast<WeaponType>(i)), [&](JsonFields& f) {
            ModelByLevelData entry;
            entry.level = f.IntAtLeast("level", 1);
            // Levels rise strictly: after 5, both another 5 and a 3 fail. This rules out
            // duplicates and leaves the list sorted by level.
            if (!list.modelByLevels.empty() && entry.level <= list.modelByLevels.back().level)
                f.Fail("level", "entries must be in rising level order");
            entry.model = f.NonEmptyString("model");
            list.modelByLevels.push_back(std::move(entry));
        });
        // Added even when the list is empty, since skipping a weapon would shift the index of
        // those after it.
        models->weapons.push_back(std::move(list));
    }
    weapons.Finish();
    top.Finish();
    out.modelByLevelConfig = std::move(models);
}

}  // namespace Vexlore::DataReaders
