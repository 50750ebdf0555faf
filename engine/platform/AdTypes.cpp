/*
 * Turns ad data into text: a kind into its name, and the response details into JSON.
 */
#include "engine/platform/AdTypes.h"

#include <nlohmann/json.hpp>

#include "engine/platform/detail/JsonFile.h"

namespace Engine {

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "Interstitial";
        case AdKind::Rewarded:
            return "Rewarded";
        case AdKind::AppOpen:
            return "AppOpen";
    }
    return "Unknown";
}

std::string AdResponseInfo::ToString() const {
    // ordered_json writes the keys in the order they are added; plain json would sort them.
    nlohmann::ordered_json j;
    j["responseId"] = responseId;
    j["adNetwork"] = adNetworkName;
    j["adSourceName"] = adSourceName;
    j["adSourceId"] = adSourceId;
    return Detail::DumpJson(j);
}

}  // namespace Engine
