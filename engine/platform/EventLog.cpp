/*
 * Turns each event into a record, appends it as a JSON line to the analytics file and keeps it in
 * memory. Write does it all in one call, holding the file open between events and following the
 * path whenever folder or settings change it; Records and Find read only the memory copy.
 */
#include "engine/platform/EventLog.h"

#include <chrono>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/JsonFile.h"

namespace Engine {
namespace {
constexpr size_t kKept = 1024;

struct State {
    std::filesystem::path openPath;
    std::ofstream out;
    bool failed = false;  // reported once per file
    std::vector<EventRecord> records;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

std::filesystem::path EventLog::File() {
    return DataFolder::Path() / Settings::Get().analyticsFile;
}

void EventLog::Write(const std::string& service, const std::string& name, const EventParams& params) {
    EventRecord rec;
    rec.service = service;
    rec.name = name;
    rec.params = nlohmann::ordered_json::object();
    // Assigning by key keeps the first position of a repeated key but the last value.
    for (const auto& [key, value] : params) rec.params[key] = value;
    rec.time = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();

    nlohmann::ordered_json line;
    line["service"] = rec.service;
    line["name"] = rec.name;
    line["params"] = rec.params;
    line["time"] = rec.time;

    auto& s = S();
    auto path = File();
    if (path != s.openPath) {
        s.out.close();
        s.out.clear();
        s.openPath = path;
        s.failed = false;
        // Append mode keeps the lines of earlier runs.
        s.out.open(path, std::ios::app | std::ios::binary);
    }
    if (s.out) {
        s.out << Detail::DumpJson(line) << '\n';
        // Flushed per event so that a crash does not lose lines still in the buffer.
        s.out.flush();
    }
    // Once the stream has failed, later events skip the file without another message, but still
    // reach the memory list.
    if (!s.out && !s.failed) {
        s.failed = true;
        Log::Error("Cannot write analytics events to " + path.string());
    }

    s.records.push_back(std::move(rec));
    // Trims in blocks to avoid shifting the vector on every event: the 1025th record removes the
    // oldest 256 and leaves 769.
    if (s.records.size() > kKept) s.records.erase(s.records.begin(), s.records.begin() + kKept / 4);
}

const std::vector<EventRecord>& EventLog::Records() {
    return S().records;
}

std::vector<EventRecord> EventLog::Find(const std::string& service, const std::string& name) {
    std::vector<EventRecord> found;
    for (const auto& r : S().records)
        if (r.service == service && r.name == name) found.push_back(r);
    return found;
}

void EventLog::Reset() {
    auto& s = S();
    s.out.close();
    s.out.clear();
    s.openPath.clear();
    s.failed = false;
    s.records.clear();
}

}  // namespace Engine
