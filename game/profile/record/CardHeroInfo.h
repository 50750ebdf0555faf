/*
 * A plain value type for one hero talent, which writes itself into a JSON object and reads itself
 * back through a RecordReader.
 */
#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/data/HeroEnums.h"

namespace Vexlore {

class RecordReader;

// One hero talent; its name is its identity.
struct CardHeroInfo {
    int32_t currentLevel = 0;
    CardHeroType cardType = CardHeroType::Attack;
    std::string cardName;
    bool isUnlock = false;
    int32_t currentOwn = 0;

    CardHeroInfo() = default;
    CardHeroInfo(CardHeroType type, bool unlock, int32_t level, int32_t copies, std::string name)
        : currentLevel(level),
          cardType(type),
          cardName(std::move(name)),
          isUnlock(unlock),
          currentOwn(copies) {}
    // Starts the talent locked by delegating with unlock set to false.
    CardHeroInfo(CardHeroType type, int32_t level, int32_t copies, std::string name)
        : CardHeroInfo(type, false, level, copies, std::move(name)) {}

    void SetUnlock(bool unlock) { isUnlock = unlock; }

    void Write(nlohmann::ordered_json& out) const;
    void Read(RecordReader& in);
    // Compares all five fields, so two talents with the same name but different levels are
    // unequal.
    bool operator==(const CardHeroInfo&) const = default;
};

}  // namespace Vexlore
