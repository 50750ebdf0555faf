/*
 * A plain value that puts a card type in a numbered slot, with JSON conversion and equality over
 * both fields.
 */
#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "game/data/CardEnums.h"

namespace Vexlore {

class RecordReader;

// One loadout slot.
struct SelectedCardInfo {
    int32_t idSlot = 0;
    CardType cardType = CardType::Plus_1;

    SelectedCardInfo() = default;
    SelectedCardInfo(int32_t slot, CardType type) : idSlot(slot), cardType(type) {}

    void Write(nlohmann::ordered_json& out) const;
    void Read(RecordReader& in);
    bool operator==(const SelectedCardInfo&) const = default;
};

}  // namespace Vexlore
