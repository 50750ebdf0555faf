/*
 * Converts one battle card's record to and from JSON under matching keys; on reading, a field
 * whose key is absent keeps the value it had.
 */
#include "game/profile/record/CardInformation.h"

#include "game/profile/record/RecordReader.h"

namespace Vexlore {

void CardInformation::Write(nlohmann::ordered_json& out) const {
    out["idCard"] = idCard;
    out["currentLevel"] = currentLevel;
    out["cardType"] = static_cast<int32_t>(cardType);
    out["isUnlock"] = isUnlock;
}

void CardInformation::Read(RecordReader& in) {
    in.Int("idCard", idCard);
    in.Int("currentLevel", currentLevel);
    in.Enum("cardType", cardType);
    in.Bool("isUnlock", isUnlock);
}

}  // namespace Vexlore
