#pragma once
#include <deque>
#include <optional>
#include <string>

#include "engine/platform/EventParams.h"
#include "engine/platform/GameAnalytics.h"

namespace Vexlore {

// The game's analytics events. Until the service stack is ready (GameManager::ServicesReady)
// events wait in PendingEvents; from the first frame it is ready they go out in the order they
// were logged. Service failures are caught and logged; the game goes on.
class Analytics {
public:
    using Value = nlohmann::ordered_json;

    struct PendingEvent {
        std::string Name;
        std::optional<Engine::EventParams> Parameters;
        bool Design = false;  // also a design event (LogEvent), held with it
    };

    // To the analytics service only.
    static void LogServiceEvent(const std::string& name);
    static void LogServiceEvent(const std::string& name, const std::string& param, const Value& value);
    static void LogServiceEvent(const std::string& name, const std::string& first, const Value& firstValue,
                                const std::string& second, const Value& secondValue);
    // The same, and a design event of that name to the game-analytics service.
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& param, const Value& value);
    static void LogEvent(const std::string& name, const std::string& first, const Value& firstValue,
                         const std::string& second, const Value& secondValue);

    // ---- ads ----
    static void LogRewardedClicked(const std::string& place);  // requested and ready
    static void LogRewardedShown(const std::string& place);
    static void LogRewardedWatched(const std::string& place);
    static void LogRewardedFailed(const std::string& place);  // not ready, or failed to show
    static void LogInterstitialShown(const std::string& place);
    static void LogInterstitialFailed();
    static void LogInterstitialClicked(const std::string& place);
    static void LogBannerShown();
    static void LogBannerClicked();
    static void LogBannerFailed();
    static void LogAdImpression(const std::string& platform, const std::string& source,
                                const std::string& format, const std::string& unitName,
                                const std::string& currency, double value);

    // ---- levels and cards ({level} is the player's level counter) ----
    static void LogLevelStart(int level);
    static void LogLevelWin(int level);
    static void LogLevelFail(int level);
    static void LogCardCollected(int count, int level);
    static void LogBuyCard(int level);
    static void LogDrawCard(int level);
    static void LogUpgradeCard(const std::string& cardTypeName, int level);
    static void LogCardUsed(const std::string& cardTypeName, int level);

    // ---- rewards and upgrades (also design events) ----
    static void LogMultiplyGoldRewardWatch(int level);
    static void LogMultiplyCardRewardWatch(int level);
    static void LogClickButtonSpinAd(int level);
    static void LogClaimBonusSpinWheelReward(int level);
    static void LogClaimBonusDailyReward(int level);
    static void LogClaimBonusOfflineReward(int level);
    static void LogUpgradeDmg(int level);
    static void LogUpgradeHp(int level);
    static void LogUpgradeDmgAds(int level);
    static void LogUpgradeHpAds(int level);
    // "AB_" + version + "_" + group.
    static void LogExperiment(const std::string& key, const std::string& group);

    // The ad step as a game-analytics ad event.
    static void LogAdEvent(Engine::AdAction action, Engine::AdType type, const std::string& place);

    static const std::deque<PendingEvent>& PendingEvents();
    // Sends what waits, when the stack is ready. Runs once a frame.
    static void SendPendingEvents();

private:
    static void Log(const std::string& name, std::optional<Engine::EventParams> params, bool design = false);
    static void Send(const PendingEvent& event);
    static void Design(const std::string& name);
};

}  // namespace Vexlore
