#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/EventParams.h"

namespace Engine {

struct EventRecord {
    std::string service;  // "analytics", "gameanalytics" or "attribution"
    std::string name;
    nlohmann::ordered_json params;  // an object, in the order given
    double time = 0;                // seconds since 1970
};

// Where the analytics stand-ins write: one JSON object per line,
// {"service":..., "name":..., "params":{...}, "time":...}, appended to analyticsFile in the data
// folder. The records of this run are also kept in memory (the last 1024) for tests and tools.
class EventLog {
public:
    static void Write(const std::string& service, const std::string& name, const EventParams& params = {});
    static const std::vector<EventRecord>& Records();
    static std::vector<EventRecord> Find(const std::string& service, const std::string& name);
    static std::filesystem::path File();
    // Closes the file and forgets the records.
    static void Reset();
};

}  // namespace Engine
