/*
 * A plain value for one battle card's id, level, type and unlock state, with its own JSON
 * conversion.
 */
#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "game/data/CardEnums.h"

namespace Vexlore {

class RecordReader;

// One battle card the player has a record of.
struct CardInformation {
    int32_t idCard = 0;
    int32_t currentLevel = 0;
    CardType cardType = CardType::Plus_1;
    bool isUnlock = false;

    CardInformation() = default;
    // Takes no id, so idCard stays 0 unless the caller sets it.
    CardInformation(CardType type, bool unlock, int32_t level)
        : currentLevel(level), cardType(type), isUnlock(unlock) {}

    void Write(nlohmann::ordered_json& out) const;
    void Read(RecordReader& in);
    bool operator==(const CardInformation&) const = default;
};

}  // namespace Vexlore
