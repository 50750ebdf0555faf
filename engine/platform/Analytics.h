#pragma once
#include <functional>
#include <string>

#include "engine/platform/EventParams.h"

namespace Engine {

// Stand-in for the analytics and remote-configuration service stack. Events go to the event log
// as service "analytics". With analyticsThrows set, LogEvent throws std::runtime_error, as a real
// service can; callers are expected to catch.
class Analytics {
public:
    // Answers on a later frame whether the service stack can run (servicesAvailable).
    static void CheckAndFixDependenciesAsync(std::function<void(bool available)> done);
    static void SetCollectionEnabled(bool enabled);  // on by default; off drops events
    static bool CollectionEnabled();
    // Whether the player's data may be used for ads (consent); off keeps analytics to
    // non-personalised measurement.
    static void SetPersonalisedAds(bool allowed);
    static bool PersonalisedAds();
    static void SetUserId(const std::string& id);
    static const std::string& UserId();
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const EventParams& params);
    static void Reset();
};

}  // namespace Engine
