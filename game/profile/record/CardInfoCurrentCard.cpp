/*
 * Converts a card's spare-copy count to and from JSON, with the card type stored as its integer
 * value.
 */
#include "game/profile/record/CardInfoCurrentCard.h"

#include "game/profile/record/RecordReader.h"

namespace Vexlore {

void CardInfoCurrentCard::Write(nlohmann::ordered_json& out) const {
    out["cardType"] = static_cast<int32_t>(cardType);
    out["currentCardOwn"] = currentCardOwn;
}

void CardInfoCurrentCard::Read(RecordReader& in) {
    in.Enum("cardType", cardType);
    in.Int("currentCardOwn", currentCardOwn);
}

}  // namespace Vexlore
