#pragma once
#include <string>

#include "engine/platform/EventParams.h"

namespace Engine {

// Stand-in for the attribution service: events by name or token and ad revenue, written to the
// event log as service "attribution". Events before Start are dropped with a warning.
class Attribution {
public:
    static void Start(const std::string& appToken);
    static bool Started();
    static void TrackEvent(const std::string& eventToken);
    static void TrackEvent(const std::string& eventToken, const EventParams& params);
    // Logged as the event "ad_revenue" with "source", "revenue", "currency" and the extra pairs.
    static void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency);
    static void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                               const EventParams& extra);
    static void Reset();
};

}  // namespace Engine
