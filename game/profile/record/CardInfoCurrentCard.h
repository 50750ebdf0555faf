/*
 * A plain value pairing a card type with a copy count, which a vector of the profile holds and
 * which serialises itself through Write and Read.
 */
#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "game/data/CardEnums.h"

namespace Vexlore {

class RecordReader;

// Spare copies owned of one card.
struct CardInfoCurrentCard {
    CardType cardType = CardType::Plus_1;
    int32_t currentCardOwn = 0;

    CardInfoCurrentCard() = default;
    CardInfoCurrentCard(CardType type, int32_t copies) : cardType(type), currentCardOwn(copies) {}

    void Write(nlohmann::ordered_json& out) const;
    void Read(RecordReader& in);
    bool operator==(const CardInfoCurrentCard&) const = default;
};

}  // namespace Vexlore
