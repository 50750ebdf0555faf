/*
 * Converts one mission's slot, kind and progress to and from JSON, the kind going through its
 * integer value in both directions.
 */
#include "game/profile/record/CurrentMissionInfo.h"

#include "game/profile/record/RecordReader.h"

namespace Vexlore {

void CurrentMissionInfo::Write(nlohmann::ordered_json& out) const {
    out["idSlot"] = idSlot;
    out["typeMission"] = static_cast<int32_t>(typeMission);
    out["currentProgress"] = currentProgress;
}

void CurrentMissionInfo::Read(RecordReader& in) {
    in.Int("idSlot", idSlot);
    in.Enum("typeMission", typeMission);
    in.Int("currentProgress", currentProgress);
}

}  // namespace Vexlore
