/*
 * Records attribution events and ad revenue through EventLog, behind one process-wide started
 * flag. Start must come first: the tracking overloads end in a Ready check that drops and warns
 * until then, and Reset closes the gate again.
 */
#include "engine/platform/Attribution.h"

#include "engine/base/Log.h"
#include "engine/platform/EventLog.h"

namespace Engine {
namespace {
bool& StartedFlag() {
    static bool started = false;
    return started;
}
bool Ready(const std::string& what) {
    if (StartedFlag()) return true;
    Log::Warning("Attribution service not started; dropped " + what);
    return false;
}
}  // namespace

void Attribution::Start(const std::string& appToken) {
    // Starting twice is harmless: the second call keeps the flag set and logs nothing.
    if (!StartedFlag()) Log::Info("Attribution service started with token " + appToken);
    StartedFlag() = true;
}

bool Attribution::Started() {
    return StartedFlag();
}

void Attribution::TrackEvent(const std::string& eventToken) {
    TrackEvent(eventToken, {});
}

void Attribution::TrackEvent(const std::string& eventToken, const EventParams& params) {
    if (!Ready("event " + eventToken)) return;
    EventLog::Write("attribution", eventToken, params);
}

void Attribution::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency) {
    TrackAdRevenue(source, revenue, currency, {});
}

void Attribution::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                 const EventParams& extra) {
    if (!Ready("ad revenue from " + source)) return;
    EventParams params{{"source", source}, {"revenue", revenue}, {"currency", currency}};
    // Extras come last, and EventLog assigns pairs by key in order, so an extra named "currency"
    // replaces the value given above.
    params.insert(params.end(), extra.begin(), extra.end());
    EventLog::Write("attribution", "ad_revenue", params);
}

void Attribution::Reset() {
    StartedFlag() = false;
}

}  // namespace Engine
