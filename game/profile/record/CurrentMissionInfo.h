/*
 * A plain value tying a mission kind to a slot and a progress count, with JSON conversion and
 * equality over all three fields.
 */
#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "game/profile/record/TypeMission.h"

namespace Vexlore {

class RecordReader;

// A daily mission in progress.
struct CurrentMissionInfo {
    int32_t idSlot = 0;
    // Stored as an integer, so reordering the enumerators would change the meaning of existing
    // saves.
    TypeMission typeMission = TypeMission::WinBattles;
    int32_t currentProgress = 0;

    CurrentMissionInfo() = default;
    CurrentMissionInfo(int32_t slot, TypeMission type, int32_t progress)
        : idSlot(slot), typeMission(type), currentProgress(progress) {}

    void Write(nlohmann::ordered_json& out) const;
    void Read(RecordReader& in);
    bool operator==(const CurrentMissionInfo&) const = default;
};

}  // namespace Vexlore
