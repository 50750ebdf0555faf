/*
 * Keeps the analytics switches and user id in one shared record and writes events to EventLog
 * while collection is on. The consent flag and user id are stored for reading back and are not
 * added to events here. The dependency check doesn't touch that record; it answers later from the
 * settings.
 */
#include "engine/platform/Analytics.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/ServiceDelay.h"

namespace Engine {
namespace {
struct State {
    bool collection = true;
    bool personalisedAds = true;
    std::string userId;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Analytics::CheckAndFixDependenciesAsync(std::function<void(bool available)> done) {
    Detail::AnswerLater([done = std::move(done)] {
        // Read when the answer is due, so a change made after the request still counts.
        bool available = Settings::Get().servicesAvailable;
        Log::Info(std::string("Analytics dependencies ") + (available ? "available" : "not available"));
        Detail::Notify(done, available);
    });
}

void Analytics::SetCollectionEnabled(bool enabled) {
    S().collection = enabled;
}

bool Analytics::CollectionEnabled() {
    return S().collection;
}

void Analytics::SetPersonalisedAds(bool allowed) {
    S().personalisedAds = allowed;
    Log::Info(allowed ? "Analytics: personalised ads allowed"
                      : "Analytics: non-personalised mode (no consent for personalised ads)");
}

bool Analytics::PersonalisedAds() {
    return S().personalisedAds;
}

void Analytics::SetUserId(const std::string& id) {
    S().userId = id;
}

const std::string& Analytics::UserId() {
    return S().userId;
}

void Analytics::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

void Analytics::LogEvent(const std::string& name, const EventParams& params) {
    // Comes before the collection check, so it throws even with collection off.
    if (Settings::Get().analyticsThrows)
        throw std::runtime_error("analytics service failure (analyticsThrows)");
    if (!S().collection) return;
    EventLog::Write("analytics", name, params);
}

// Returns both switches to on and empties the user id.
void Analytics::Reset() {
    S() = State{};
}

}  // namespace Engine
