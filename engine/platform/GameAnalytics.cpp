/*
 * Shapes design, progression and ad events into named parameters and passes them to EventLog under
 * one service name. Initialize must run first: each Add method asks Ready, which drops the event
 * with a warning while the shared flag is off. The name functions turn enum values into the words
 * that are logged.
 */
#include "engine/platform/GameAnalytics.h"

#include "engine/base/Log.h"
#include "engine/platform/EventLog.h"

namespace Engine {
namespace {
bool& Initialized() {
    static bool initialized = false;
    return initialized;
}
// Takes a description of the event rather than the event itself, so the warning can say what was
// lost, such as "progression event Start".
bool Ready(const std::string& what) {
    if (Initialized()) return true;
    Log::Warning("Game analytics not initialised; dropped " + what);
    return false;
}
}  // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    // Reached only by a value outside the enumerators. With no default in the switch, a compiler
    // can warn when a new status has no case.
    return "Unknown";
}

const char* AdActionName(AdAction action) {
    switch (action) {
        case AdAction::Clicked:
            return "Clicked";
        case AdAction::Show:
            return "Show";
        case AdAction::FailedShow:
            return "FailedShow";
        case AdAction::RewardReceived:
            return "RewardReceived";
    }
    return "Unknown";
}

const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::RewardedVideo:
            return "RewardedVideo";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Banner:
            return "Banner";
    }
    return "Unknown";
}

void GameAnalytics::Initialize() {
    if (!Initialized()) Log::Info("Game analytics initialised");
    // Set on every call, while the message above appears only on the change from off to on.
    Initialized() = true;
}

bool GameAnalytics::IsInitialized() {
    return Initialized();
}

void GameAnalytics::AddDesignEvent(const std::string& eventId, std::optional<double> value) {
    if (!Ready("design event " + eventId)) return;
    EventParams params;
    // Tests whether a value was given, not what it is: 0.0 is logged as "value", while an absent
    // one leaves the parameters empty.
    if (value) params.emplace_back("value", *value);
    EventLog::Write("gameanalytics", eventId, params);
}

void GameAnalytics::AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                        const std::string& progression02, const std::string& progression03) {
    if (!Ready(std::string("progression event ") + ProgressionStatusName(status))) return;
    EventParams params{{"status", ProgressionStatusName(status)}, {"progression01", progression01}};
    // Empty levels are left out instead of logged as empty strings. Start with "World1" alone
    // gives just status and progression01; each level is tested on its own, so the third can
    // appear without the second.
    if (!progression02.empty()) params.emplace_back("progression02", progression02);
    if (!progression03.empty()) params.emplace_back("progression03", progression03);
    EventLog::Write("gameanalytics", "progression", params);
}

void GameAnalytics::AddAdEvent(AdAction action, AdType type, const std::string& adSdkName,
                               const std::string& adPlacement) {
    if (!Ready(std::string("ad event ") + AdActionName(action))) return;
    // Unlike the optional progression levels, all four keys are written even when a string is
    // empty, so readers of the log can count on them.
    EventLog::Write("gameanalytics", "ad",
                    {{"action", AdActionName(action)},
                     {"type", AdTypeName(type)},
                     {"network", adSdkName},
                     {"placement", adPlacement}});
}

// Closes the gate only; events already written stay in EventLog, which has its own Reset.
void GameAnalytics::Reset() {
    Initialized() = false;
}

}  // namespace Engine
