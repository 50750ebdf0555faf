/*
 * Converts one loadout slot to and from JSON, the card type being stored as its integer value.
 */
#include "game/profile/record/SelectedCardInfo.h"

#include "game/profile/record/RecordReader.h"

namespace Vexlore {

void SelectedCardInfo::Write(nlohmann::ordered_json& out) const {
    out["idSlot"] = idSlot;
    out["cardType"] = static_cast<int32_t>(cardType);
}

void SelectedCardInfo::Read(RecordReader& in) {
    in.Int("idSlot", idSlot);
    in.Enum("cardType", cardType);
}

}  // namespace Vexlore
