/*
 * Loads the designer files into one GameData or reports the first error. LoadAll reads all the
 * texts from disk, then LoadFromTexts hands each one to its reader, parsed first if it is JSON,
 * and the reader fills its part of the shared record. Readers signal problems by throwing;
 * LoadFromTexts turns that into a result with null data, so a half-filled record is not handed
 * out.
 */
#include "game/data/DataLoader.h"

#include "engine/platform/AssetFolder.h"
#include "engine/platform/TextFile.h"
#include "engine/platform/detail/JsonText.h"
#include "game/data/DataReaders.h"

namespace Vexlore {

namespace DataReaders {

// The file name serves only the error reports. Of several oversized numbers, just the first is
// reported.
nlohmann::json ParseJson(const std::string& file, const std::string& text) {
    auto read = Engine::Detail::ParseJsonText(text);
    if (!read.ok) throw DataLoadFailure({file, "", "not valid JSON: " + read.error});
    if (!read.tooLarge.empty()) {
        const auto& big = read.tooLarge.front();
        throw DataLoadFailure({file, big.path,
                               "the number " + big.token + " at line " + std::to_string(big.line) +
                                   ", column " + std::to_string(big.column) + " is too large for a number"});
    }
    // read.value is a member, so without the move the return would copy the whole JSON tree.
    return std::move(read.value);
}

}  // namespace DataReaders

const std::vector<std::string>& DataLoader::Files() {
    using namespace DataReaders;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> files = {kCards,       kAbilities, kCardUnlocks, kHero,
                                                   kStatLabels,  kCardNew,   kSummoning,   kRollRatio,
                                                   kLevelConfig, kLevels,    kModels,      kShop};
    return files;
}

std::string DataLoader::DefaultAssetsDir() {
    return Engine::AssetFolder::Path().string();
}

LoadResult DataLoader::LoadAll(const std::string& assetsDir) {
    std::map<std::string, std::string> texts;
    for (const std::string& file : Files()) {
        Engine::TextFile read = Engine::ReadTextFile(assetsDir + "/" + file);
        if (read.status == Engine::TextFile::Status::Missing)
            return {nullptr, {file, "", "file not found in " + assetsDir}};
        if (!read.ok()) return {nullptr, {file, "", "could not be read"}};
        texts[file] = std::move(read.text);
    }
    return LoadFromTexts(texts);
}

LoadResult DataLoader::LoadFromTexts(const std::map<std::string, std::string>& texts) {
    using namespace DataReaders;
    auto data = std::make_shared<GameData>();
    std::string current = "data";  // the file being read, for an error from deep inside a reader
    try {
        auto text = [&](const char* file) -> const std::string& {
            auto it = texts.find(file);
            // Matters for callers that pass their own map; LoadAll has already stored a text for
            // each name in Files().
            if (it == texts.end()) throw DataLoadFailure({file, "", "file not found"});
            return it->second;
        };
        auto json = [&](const char* file) {
            // Set before parsing, so an exception that carries no file name is still reported
            // against this file.
            current = file;
            return ParseJson(file, text(file));
        };
        // Order matters where one file refers to another.
        ReadAbilities(kAbilities, json(kAbilities), *data);
        ReadCards(kCards, json(kCards), *data);
        ReadCardUnlocks(kCardUnlocks, json(kCardUnlocks), *data);
        ReadHero(kHero, json(kHero), *data);
        ReadStatLabels(kStatLabels, json(kStatLabels), *data);
        ReadCardNew(kCardNew, json(kCardNew), *data);
        ReadSummoning(kSummoning, json(kSummoning), *data);
        ReadRollRatio(kRollRatio, json(kRollRatio), *data);
        ReadLevelConfig(kLevelConfig, json(kLevelConfig), *data);
        // This table is not JSON, so it bypasses the json helper and has to set current itself;
        // otherwise an error here would name the level config file.
        current = kLevels;
        ReadLevelNames(kLevels, text(kLevels), *data);
        ReadModels(kModels, json(kModels), *data);
        ReadShop(kShop, json(kShop), *data);
    } catch (const DataLoadFailure& failure) {
        // This failure already carries its own file and field, so current is not needed.
        return {nullptr, failure.error};
    } catch (const std::exception& e) {
        // Anything else (a JSON type quirk, memory) still ends as a report, not a crash.
        return {nullptr, {current, "", e.what()}};
    }
    return {data, {}};
}

}  // namespace Vexlore
