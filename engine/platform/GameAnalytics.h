#pragma once
#include <optional>
#include <string>

namespace Engine {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Clicked, Show, FailedShow, RewardReceived };
enum class AdType { RewardedVideo, Interstitial, Banner };

// Stand-in for the game-analytics service: design and progression events, written to the event
// log as service "gameanalytics". Events before Initialize are dropped with a warning, as the
// real service does.
class GameAnalytics {
public:
    static void Initialize();
    static bool IsInitialized();
    static void AddDesignEvent(const std::string& eventId, std::optional<double> value = std::nullopt);
    static void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02 = "",
                                    const std::string& progression03 = "");
    // Logged as "ad" with "action", "type", "network" and "placement".
    static void AddAdEvent(AdAction action, AdType type, const std::string& adSdkName,
                           const std::string& adPlacement);
    static void Reset();
};

const char* ProgressionStatusName(ProgressionStatus status);
const char* AdActionName(AdAction action);
const char* AdTypeName(AdType type);

}  // namespace Engine
