/*
 * Checks that the shipped data files load, that they make sense as a game, and that broken data is
 * refused with a precise report. Most tests take the real texts, change one thing, pass them to
 * the loader and compare the reported file, field and message. Expected field paths hold row
 * indexes from the real files, so reordering rows there means updating the paths here. The other
 * tests load from a folder on disk, or give the unit catalogue and level template loaders numbers
 * too large for a double.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "game/data/DataLoader.h"
#include "game/data/DataReaders.h"
#include "game/data/LevelTemplateLoader.h"
#include "game/data/UnitCatalogue.h"
#include "tests/support/ScratchFolder.h"

using namespace Vexlore;
using nlohmann::json;

namespace {

// Keys are paths relative to the assets folder, the form LoadFromTexts expects. Files are opened
// in binary mode so that line ends reach the loader unchanged.
std::map<std::string, std::string> RealTexts() {
    std::map<std::string, std::string> texts;
    for (const std::string& file : DataLoader::Files()) {
        std::ifstream in(DataLoader::DefaultAssetsDir() + "/" + file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        texts[file] = s.str();
    }
    return texts;
}

// The real data with one JSON file changed.
std::map<std::string, std::string> With(const std::string& file, const std::function<void(json&)>& change) {
    // Only the named file goes through parse and dump; the others keep their exact text. A file
    // name that is not in the list makes at() throw.
    auto texts = RealTexts();
    json j = json::parse(texts.at(file));
    change(j);
    texts[file] = j.dump();
    return texts;
}

json& Card(json& cards, const std::string& type) {
    for (json& row : cards["collectionCard"])
        if (row["cardType"] == type) return row;
    // Throwing ends the test with the card's name, where returning some other row would let a
    // change land on the wrong card.
    throw std::runtime_error("no card " + type);
}

}  // namespace

TEST(DataLoader, RealAssetsLoad) {
    LoadResult r = DataLoader::LoadAll();
    ASSERT_TRUE(r.Ok()) << r.error.Describe();
    const GameData& d = *r.data;
    const DataConfig& cfg = d.dataConfig->DataConfig;

    ASSERT_EQ(cfg.collectionCard.size(), 59u);
    // Together with the 59 rows asserted above, finding every type means that each type has
    // exactly one row.
    for (int i = 0; i < EnumCount<CardType>(); ++i)
        EXPECT_NE(cfg.FindCard(static_cast<CardType>(i)), nullptr) << ToString(static_cast<CardType>(i));
    for (const CardData& row : cfg.collectionCard) {
        SCOPED_TRACE(ToString(row.cardType));
        // The last level has no next one, so a card with maxLv 20 lists 19 costs.
        EXPECT_EQ(row.numCardNeedToNextLevel.size(), static_cast<size_t>(row.maxLv - 1));
        EXPECT_FALSE(row.GetName(row.maxLv).empty());
        EXPECT_EQ(cfg.GetNumCardNeedToUpLevel(row.cardType, row.maxLv), 0);
    }

    auto ability = [&](CardType type) -> const SpecialAbi& {
        const CardData* row = cfg.FindCard(type);
        EXPECT_FALSE(row->stats.specials.empty()) << ToString(type);
        // at() throws on an empty list, because the expectation above only records a failure and
        // lets the code run on.
        return row->stats.specials.at(0);
    };
    EXPECT_EQ(ability(CardType::Bee).type, SpecialAbility::Number);
    EXPECT_EQ(ability(CardType::Bee).baseSpecialAbiStat->trigger, SpecialTrigger::ApplyCard);
    EXPECT_EQ(ability(CardType::Spider).baseSpecialAbiStat->kind, SpecialAbiKind::NumberStat);
    EXPECT_EQ(ability(CardType::Poison).type, SpecialAbility::Poision);
    EXPECT_EQ(ability(CardType::Poison).baseSpecialAbiStat->trigger, SpecialTrigger::TakeDmg);
    EXPECT_GT(ability(CardType::Poison).baseSpecialAbiStat->duration, 0);
    EXPECT_EQ(ability(CardType::Turtle).type, SpecialAbility::Block);
    EXPECT_EQ(ability(CardType::Porcupine).type, SpecialAbility::Reflect);
    EXPECT_EQ(ability(CardType::Dragon).type, SpecialAbility::Fire);
    EXPECT_EQ(ability(CardType::Dragon).baseSpecialAbiStat->dmgType, StatusIcon::FIRE);

    // The talents cover all five stats, each in more than one rarity.
    std::map<CardHeroType, std::set<CardRarity>> talents;
    for (const CardHeroConfig& t : d.dataHero->listCardHeroConfig) talents[t.cardType].insert(t.rarity);
    ASSERT_EQ(talents.size(), 5u);
    for (auto& [type, rarities] : talents) EXPECT_GE(rarities.size(), 2u) << ToString(type);

    EXPECT_EQ(d.levelNames.front(), "Level1");
    EXPECT_EQ(d.dataLevelSO->levels.size(), d.levelNames.size());
    // Levels are asked for by a number starting at 1, while the list of names starts at index 0.
    EXPECT_EQ(*d.dataLevelSO->GetLevel(1), "Level1");
    // There may be more per-level records than level names, but not fewer; the loader refuses the
    // latter.
    EXPECT_GE(d.levelConfig->levels.size(), d.levelNames.size());
    EXPECT_EQ(d.rollRatioConfig->talentRarityWeights.size(), 5u);
    EXPECT_EQ(d.summoningRateCollection->GetMaxLevel(),
              static_cast<int>(d.summoningRateCollection->cardRateData.size()));
    EXPECT_EQ(d.modelByLevelConfig->weapons.size(), 6u);
    EXPECT_NE(d.modelByLevelConfig->GetWeaponModel(WeaponType::Sworld, 1, 0), nullptr);
    EXPECT_EQ(d.statBarData->listMainStatConfig.size(), 2u);
    EXPECT_FALSE(cfg.cardUnlockByLevelConfig.empty());
    EXPECT_EQ(d.ContainerData().size(), 3u);
}

TEST(DataLoader, TheDataMakesARisingGame) {
    LoadResult r = DataLoader::LoadAll();
    ASSERT_TRUE(r.Ok()) << r.error.Describe();
    const GameData& d = *r.data;
    // Rarer cards get likelier as the collection level rises.
    const auto& odds = d.summoningRateCollection->cardRateData;
    // The entries are ordered by key, so begin and rbegin are the lowest and highest collection
    // level. Only these two ends are compared, so a dip in between would pass.
    EXPECT_GT(odds.begin()->second.Common, odds.rbegin()->second.Common);
    EXPECT_LT(odds.begin()->second.Legendary, odds.rbegin()->second.Legendary);
    // Rewards rise over the level cycle, and every level-up costs at least as much as the one before.
    const auto& levels = d.levelConfig->levels;
    // Rewards must rise strictly, while the copy costs below may stay level from one step to the
    // next.
    for (size_t i = 1; i < levels.size(); ++i) EXPECT_GT(levels[i].coinReward, levels[i - 1].coinReward);
    for (const CardData& row : d.dataConfig->DataConfig.collectionCard)
        for (size_t i = 1; i < row.numCardNeedToNextLevel.size(); ++i)
            EXPECT_GE(row.numCardNeedToNextLevel[i], row.numCardNeedToNextLevel[i - 1])
                << ToString(row.cardType);
    // Something to play from the first level: upgradable cards that start unlocked.
    int starters = 0;
    for (const CardData& row : d.dataConfig->DataConfig.collectionCard)
        starters += row.defaultUnlock && row.canUpgrade;
    EXPECT_GE(starters, 3);
}

TEST(DataLoader, MalformedDataNamesFileAndField) {
    struct Case {
        const char* file;
        std::function<void(json&)> change;
        const char* field;
        const char* message;             // a fragment of the message
        // Needed where a rule spans two files. Setting the Legendary weight to 0 in
        // roll_ratio.json is reported against hero.json, at the first talent that could then never
        // be drawn.
        const char* reported = nullptr;  // the file named, when not the one changed
    };
    // Each entry breaks one rule: a field missing, misspelt or of the wrong type, an unknown name,
    // a wrong count, a repeated key, a value out of range or out of order. Where a row is taken
    // out, the path names the list and the message names what is now lacking: without row 58 no
    // card is left for KnightHorse. The number 2 for statBonusType is refused although the
    // enumeration has that value, because the data must use names.
    const std::vector<Case> cases = {
        {"data/cards.json", [](json& j) { Card(j, "Dino")["stats"].erase("upAtkPerLevel"); },
         "collectionCard[8].stats.upAtkPerLevel", "missing"},
        {"data/cards.json", [](json& j) { Card(j, "Sword")["maxLv"] = "twenty"; }, "collectionCard[3].maxLv",
         "whole number"},
        {"data/cards.json", [](json& j) { Card(j, "Bee")["rarity"] = "Mythic"; }, "collectionCard[6].rarity",
         "Mythic"},
        {"data/cards.json", [](json& j) { Card(j, "Bee")["raduis"] = 1; }, "collectionCard[6].raduis",
         "unknown field"},
        {"data/cards.json", [](json& j) { Card(j, "Fox")["numCardNeedToNextLevel"].erase(0); },
         "collectionCard[17].numCardNeedToNextLevel", "maxLv - 1"},
        {"data/cards.json",
         [](json& j) { Card(j, "Bee")["stats"]["specials"][0]["baseSpecialAbiStat"] = "Nope"; },
         "collectionCard[6].stats.specials[0].baseSpecialAbiStat", "Nope"},
        {"data/cards.json", [](json& j) { j["collectionCard"].erase(58); }, "collectionCard", "KnightHorse"},
        {"data/cards.json", [](json& j) { j["collectionCard"][1]["cardType"] = "Plus_1"; },
         "collectionCard[1].cardType", "second row"},
        {"data/cards.json", [](json& j) { j["baseAttackCoolDown"] = 0; }, "baseAttackCoolDown", "above 0"},
        {"data/abilities.json",
         [](json& j) {
             // Three parts where a color needs four; the path names the color as a whole and not
             // one of its parts.
             j["abilities"][2]["color"] = json::array({1, 0, 0});
         },
         "abilities[2].color", "four parts"},
        {"data/card_unlocks.json", [](json& j) { j["cardUnlockByLevelConfig"][2]["levelUnlock"] = 1; },
         "cardUnlockByLevelConfig[2].levelUnlock", "rising"},
        {"data/hero.json",
         [](json& j) { j["listCardHeroConfig"][3]["nameCard"] = j["listCardHeroConfig"][0]["nameCard"]; },
         "listCardHeroConfig[3].nameCard", "repeated"},
        {"data/hero.json", [](json& j) { j["baseStat"].erase("critDmg"); }, "baseStat.critDmg", "missing"},
        {"data/stat_labels.json", [](json& j) { j["listStatConfig"].erase(4); }, "listStatConfig",
         "AtkSpeed"},
        {"data/stat_labels.json",
         [](json& j) { j["listStatConfig"][1]["cardHeroType"] = j["listStatConfig"][0]["cardHeroType"]; },
         "listStatConfig[1].cardHeroType", "second label"},
        {"data/stat_labels.json", [](json& j) { j["listMainStatConfig"].erase(0); }, "listMainStatConfig",
         "no label for"},
        {"data/stat_labels.json",
         [](json& j) {
             // Copies the first label's kind onto the second, so the path points at the later row,
             // the one that repeats.
             j["listMainStatConfig"][1]["cardHeroType"] = j["listMainStatConfig"][0]["cardHeroType"];
         },
         "listMainStatConfig[1].cardHeroType", "second label"},
        {"data/summoning.json", [](json& j) { j["cardRateData"] = json::array(); }, "cardRateData",
         "at least one"},
        {"data/summoning.json", [](json& j) { j["cardRateData"][0]["Rare"] = -1; }, "cardRateData[0].Rare",
         "negative"},
        {"data/roll_ratio.json", [](json& j) { j["talentRarityWeights"].erase("Epic"); },
         "talentRarityWeights.Epic", "missing"},
        {"data/roll_ratio.json", [](json& j) { j["talentRarityWeights"]["Legendary"] = 0; },
         "listCardHeroConfig[15].rarity", "never be drawn", "data/hero.json"},
        {"data/level_config.json", [](json& j) { j["levels"][1]["level"] = 3; }, "levels[1].level",
         "expected 2"},
        {"data/level_config.json", [](json& j) { j["levels"].erase(29); }, "levels", "records"},
        {"data/models.json", [](json& j) { j["weapons"].erase("Sworld"); }, "weapons.Sworld", "missing"},
        {"data/card_new.json", [](json& j) { j["listCardConfigNews"][0]["statBonusType"] = 2; },
         "listCardConfigNews[0].statBonusType", "name of a value"},
    };
    for (const Case& c : cases) {
        // Each case starts again from the real texts, so one change never hides or adds to
        // another.
        LoadResult r = DataLoader::LoadFromTexts(With(c.file, c.change));
        SCOPED_TRACE(std::string(c.file) + " " + c.field);
        // Stops the test at the first case that loads without an error, since there would be no
        // report to compare.
        ASSERT_FALSE(r.Ok());
        EXPECT_EQ(r.error.file, c.reported ? c.reported : c.file);
        EXPECT_EQ(r.error.field, c.field);
        EXPECT_NE(r.error.message.find(c.message), std::string::npos) << r.error.Describe();
    }
}

TEST(DataLoader, ReadsAnotherFolderAndSkipsAByteOrderMark) {
    namespace fs = std::filesystem;
    const Vexlore::Testing::ScratchFolder scratch("data");
    const fs::path dir = scratch.Path();
    // An output stream does not create folders, so the data folder must exist before the first
    // file is written.
    fs::create_directories(dir / "data");
    for (auto& [file, text] : RealTexts()) {
        std::ofstream out(dir / file, std::ios::binary);
        // The mark goes in front of the first title. If the loader kept it, that title would no
        // longer match the plain name the column is looked up by.
        out << (file == "data/Levels.csv" ? "\xEF\xBB\xBF" + text : text);
    }
    LoadResult r = DataLoader::LoadAll(dir.string());
    EXPECT_TRUE(r.Ok()) << r.error.Describe();
    // The same folder has just loaded without error, so the failure that follows can only come
    // from the removed file.
    fs::remove(dir / "data/hero.json");
    LoadResult gone = DataLoader::LoadAll(dir.string());
    ASSERT_FALSE(gone.Ok());
    EXPECT_EQ(gone.error.file, "data/hero.json");
}

TEST(DataLoader, BrokenFilesAndTables) {
    auto texts = RealTexts();
    // Cut off inside an object, so the parser fails before a single field can be checked.
    texts["data/hero.json"] = "{ \"baseStat\": { ";
    LoadResult bad = DataLoader::LoadFromTexts(texts);
    ASSERT_FALSE(bad.Ok());
    EXPECT_EQ(bad.error.file, "data/hero.json");
    EXPECT_NE(bad.error.message.find("not valid JSON"), std::string::npos);

    struct Case {
        const char* csv;
        const char* field;
    };
    // Rows are counted from 1 with the header as row 1, so in the fourth text the repeated Level1
    // is in row 3. A table with a header but no rows is blamed on the Level column, while an empty
    // text or a repeated title is blamed on the header. A short row is an error at the column it
    // fails to reach, here row 2.
    for (auto c : {Case{"Name\nLevel1\n", "Level"}, Case{"Level,Level\nA,B\n", "header"},
                   Case{"Level\n", "Level"}, Case{"Level\nLevel1\nLevel1\n", "row 3, column Level"},
                   Case{"Id,Level\n1\n", "row 2, column Level"}, Case{"", "header"}}) {
        auto t = RealTexts();
        t["data/Levels.csv"] = c.csv;
        LoadResult r = DataLoader::LoadFromTexts(t);
        ASSERT_FALSE(r.Ok()) << c.csv;
        EXPECT_EQ(r.error.file, "data/Levels.csv") << c.csv;
        EXPECT_EQ(r.error.field, c.field) << r.error.Describe();
    }

    // More level names than per-level records: the records file is the one to fix.
    auto t = RealTexts();
    // The real table has 30 levels and as many records, so one more name is enough. The added text
    // only forms a row of its own because the table ends with a line break.
    t["data/Levels.csv"] += "Level31\r\n";
    LoadResult few = DataLoader::LoadFromTexts(t);
    ASSERT_FALSE(few.Ok());
    EXPECT_EQ(few.error.file, "data/level_config.json");

    auto missing = RealTexts();
    // A file absent from the map is reported by name, just like one absent from the folder.
    missing.erase("data/models.json");
    LoadResult gone = DataLoader::LoadFromTexts(missing);
    ASSERT_FALSE(gone.Ok());
    EXPECT_EQ(gone.error.file, "data/models.json");

    LoadResult noDir = DataLoader::LoadAll("/nonexistent/assets");
    ASSERT_FALSE(noDir.Ok());
    // Nothing exists in this folder, and the report names cards.json, so the load stops at the
    // first file it cannot find.
    EXPECT_EQ(noDir.error.file, "data/cards.json");
    EXPECT_NE(noDir.error.Describe().find("not found"), std::string::npos);
}

namespace {

// The text with its first number after a key replaced by `number`, and where that number starts.
struct Overflowed {
    std::string text;
    // Both count from 1. The column is the number of bytes from the start of the line, plus one.
    size_t line = 1, column = 1;
};
std::optional<Overflowed> WithFirstNumber(std::string text, const std::string& number) {
    Overflowed o;
    size_t at = std::string::npos;
    // Walks from colon to colon until a value starts with a digit or a minus sign. Texts, objects
    // and arrays are passed over, though a number inside a nested object is found at its own
    // colon.
    for (size_t i = text.find(':'); i != std::string::npos; i = text.find(':', i + 1)) {
        size_t j = text.find_first_not_of(" \t\r\n", i + 1);
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // can hold for bytes above 127.
        if (j != std::string::npos && (isdigit(static_cast<unsigned char>(text[j])) || text[j] == '-')) {
            at = j;
            break;
        }
    }
    if (at == std::string::npos) return std::nullopt;
    // The number ends at a comma, a closing bracket or white space. If none follows, end is npos
    // and replace simply runs to the end of the text.
    const size_t end = text.find_first_of(",}] \t\r\n", at);
    text.replace(at, end - at, number);
    for (size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++o.line;
            o.column = 1;
        } else {
            ++o.column;
        }
    }
    // The move comes last because the loop above still reads the text.
    o.text = std::move(text);
    return o;
}

// Reads one asset by its relative path, which also serves the unit catalogue and the level
// template that are added to the list by hand below.
std::string ReadAsset(const std::string& file) {
    std::ifstream in(DataLoader::DefaultAssetsDir() + "/" + file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(DataLoader, ANumberTooLargeForADoubleNamesTheFileTheFieldAndThePosition) {
    std::vector<std::string> files;
    for (const std::string& file : DataLoader::Files())
        if (file.size() > 5 && file.substr(file.size() - 5) == ".json") files.push_back(file);
    files.push_back(UnitCatalogue::kFile);
    files.push_back(LevelTemplateLoader::FileOf("Level3"));
    for (const std::string& file : files) {
        // The largest double is about 1.8e308, so both numbers lie outside the range, one on each
        // side.
        for (const std::string number : {"1e309", "-2e308"}) {
            SCOPED_TRACE(file + " " + number);
            const auto found = WithFirstNumber(ReadAsset(file), number);
            if (!found) continue;  // a file of texts only
            const Overflowed& o = *found;
            LoadError error;
            // Three loaders read these files, and each must give the same kind of report. The
            // prefix test, rfind from position 0, picks out level templates.
            if (file == UnitCatalogue::kFile) {
                error = UnitCatalogueLoader::FromText(o.text).error;
            } else if (file.rfind("data/levels/", 0) == 0) {
                error = LevelTemplateLoader::FromText(file, "Level3", o.text).error;
            } else {
                // The full set is read afresh, so only the file under test holds an overlarge
                // number and the report cannot come from another one.
                auto texts = RealTexts();
                texts[file] = o.text;
                error = DataLoader::LoadFromTexts(texts).error;
            }
            EXPECT_EQ(error.file, file) << error.Describe();
            EXPECT_FALSE(error.field.empty()) << error.Describe();
            // The message must repeat the number as it was written, not a converted value, along
            // with the position found above.
            const std::string where = "the number " + number + " at line " + std::to_string(o.line) +
                                      ", column " + std::to_string(o.column) + " is too large";
            EXPECT_NE(error.message.find(where), std::string::npos)
                << error.Describe() << "\nwanted: " << where;
            // The JSON library puts this marker in its exception texts, so finding it would mean
            // that such a text was passed on as it came.
            EXPECT_EQ(error.message.find("json.exception"), std::string::npos)
                << "not the library's raw words";
        }
    }
}
