/*
 * Converts a hero talent to and from its JSON object; Write and Read must use the same keys,
 * because a key that Read does not find leaves its field unchanged.
 */
#include "game/profile/record/CardHeroInfo.h"

#include "game/profile/record/RecordReader.h"

namespace Vexlore {

void CardHeroInfo::Write(nlohmann::ordered_json& out) const {
    out["currentLevel"] = currentLevel;
    out["cardType"] = static_cast<int32_t>(cardType);
    out["cardName"] = cardName;
    out["isUnlock"] = isUnlock;
    out["currentOwn"] = currentOwn;
}

void CardHeroInfo::Read(RecordReader& in) {
    in.Int("currentLevel", currentLevel);
    in.Enum("cardType", cardType);
    in.Text("cardName", cardName);
    in.Bool("isUnlock", isUnlock);
    in.Int("currentOwn", currentOwn);
}

}  // namespace Vexlore
