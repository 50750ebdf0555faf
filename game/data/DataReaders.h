#pragma once
// The loader's per-file readers. Each parses one designer file into its part of GameData and throws
// DataLoadFailure on the first problem.
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/GameData.h"

namespace Vexlore::DataReaders {

inline constexpr const char* kCards = "data/cards.json";
inline constexpr const char* kAbilities = "data/abilities.json";
inline constexpr const char* kCardUnlocks = "data/card_unlocks.json";
inline constexpr const char* kHero = "data/hero.json";
inline constexpr const char* kStatLabels = "data/stat_labels.json";
inline constexpr const char* kCardNew = "data/card_new.json";
inline constexpr const char* kSummoning = "data/summoning.json";
inline constexpr const char* kRollRatio = "data/roll_ratio.json";
inline constexpr const char* kLevelConfig = "data/level_config.json";
inline constexpr const char* kLevels = "data/Levels.csv";
inline constexpr const char* kModels = "data/models.json";
inline constexpr const char* kShop = "data/shop.json";

// Parses JSON text; a syntax error names the line and column.
nlohmann::json ParseJson(const std::string& file, const std::string& text);

void ReadAbilities(const std::string& file, const nlohmann::json& root, GameData& out);
void ReadCards(const std::string& file, const nlohmann::json& root, GameData& out);        // after abilities
void ReadCardUnlocks(const std::string& file, const nlohmann::json& root, GameData& out);  // after cards
void ReadHero(const std::string& file, const nlohmann::json& root, GameData& out);
void ReadStatLabels(const std::string& file, const nlohmann::json& root, GameData& out);
void ReadCardNew(const std::string& file, const nlohmann::json& root, GameData& out);
void ReadSummoning(const std::string& file, const nlohmann::json& root, GameData& out);
void ReadRollRatio(const std::string& file, const nlohmann::json& root, GameData& out);  // after hero
void ReadLevelConfig(const std::string& file, const nlohmann::json& root, GameData& out);
void ReadLevelNames(const std::string& file, const std::string& text, GameData& out);  // after level config
void ReadModels(const std::string& file, const nlohmann::json& root, GameData& out);
void ReadShop(const std::string& file, const nlohmann::json& root, GameData& out);

}  // namespace Vexlore::DataReaders
