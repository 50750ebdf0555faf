#pragma once
#include <string>

namespace Engine {

enum class AdKind { Interstitial, Rewarded, AppOpen };

const char* AdKindName(AdKind kind);

// One paid impression as the mediation service reports it.
struct ImpressionData {
    std::string mediation;  // the mediation service's name
    std::string adNetwork;  // the network that served the ad
    std::string adUnit;     // "interstitial", "rewarded_video" or "banner"
    std::string instanceName;
    std::string placement;
    std::string currency = "USD";
    double revenue = 0;
};

// What the secondary network reports for a paid event.
struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode = "USD";
};

// Who served an ad of the secondary network.
struct AdResponseInfo {
    std::string responseId;
    std::string adNetworkName;  // the network's adapter name
    std::string adSourceName;
    std::string adSourceId;
    std::string ToString() const;
};

}  // namespace Engine
