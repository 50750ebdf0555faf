/*
 * Reports game and ad milestones to the attribution service under names that settings can change.
 * The public functions pass a settings key and a default name to Track, which resolves the final
 * name through Name and sends it. Start opens the service with the app token, and Revenue reports
 * ad income by a separate call without a configurable name. A std::exception from the service is
 * logged and does not reach the caller.
 */
#include "game/services/AttributionEvents.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Settings.h"

namespace Vexlore {

namespace {
// Last level that gets a numbered event of its own; LevelAchieved has no such limit.
constexpr int kMaxCountedLevel = 20;
constexpr int kMaxCountedInterstitial = 20;
}  // namespace

// Looks the name up anew at each call. The fallback is used when the "attributionEvents" object is
// absent or not an object, or when the key is missing, not a string or empty. With
// {"levelAchieved": "lvl"} in it, LevelAchieved is sent as "lvl".
std::string AttributionEvents::Name(const std::string& key, const std::string& fallback) {
    const auto& raw = Engine::Settings::Raw();
    auto it = raw.find("attributionEvents");
    if (it == raw.end() || !it->is_object()) return fallback;
    auto named = it->find(key);
    return named != it->end() && named->is_string() && !named->get<std::string>().empty()
               ? named->get<std::string>()
               : fallback;
}

std::string AttributionEvents::AppToken() {
    return Engine::Settings::GetString("attributionAppToken", "vexlore-attribution");
}

void AttributionEvents::Start() {
    try {
        Engine::Attribution::Start(AppToken());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Attribution service not started: ") + e.what());
    }
}

void AttributionEvents::Track(const std::string& key, const std::string& fallback) {
    Track(key, fallback, {});
}

void AttributionEvents::Track(const std::string& key, const std::string& fallback,
                              const Engine::EventParams& params) {
    try {
        // Name runs inside the try block, so a failure while reading settings is logged too.
        Engine::Attribution::TrackEvent(Name(key, fallback), params);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Attribution event not sent: ") + e.what());
    }
}

void AttributionEvents::InterstitialRequested() {
    Track("interstitialRequested", "af_inters_api_called");
}
void AttributionEvents::InterstitialDisplayed() {
    Track("interstitialDisplayed", "af_inters_displayed");
}
void AttributionEvents::InterstitialDisplayedNth(int n) {
    // Counts outside 1 to 20 send nothing. For n = 3 the key is "interstitialDisplayed_3" and the
    // default name "af_inters_displayed_3_times", so each count can be renamed alone.
    if (n < 1 || n > kMaxCountedInterstitial) return;
    Track("interstitialDisplayed_" + std::to_string(n),
          "af_inters_displayed_" + std::to_string(n) + "_times");
}
void AttributionEvents::InterstitialEligible() {
    Track("interstitialEligible", "af_inters_ad_eligible");
}
void AttributionEvents::RewardedRequested() {
    Track("rewardedRequested", "af_rewarded_api_called");
}
void AttributionEvents::RewardedDisplayed() {
    Track("rewardedDisplayed", "af_rewarded_displayed");
}
void AttributionEvents::RewardedEligible() {
    Track("rewardedEligible", "af_rewarded_ad_eligible");
}
void AttributionEvents::LevelCompleted(int level) {
    // Level 20 still sends "completed_level_20"; level 0 or 21 sends nothing.
    if (level < 1 || level > kMaxCountedLevel) return;
    Track("completedLevel_" + std::to_string(level), "completed_level_" + std::to_string(level));
}
void AttributionEvents::LevelAchieved(int level) {
    // One event name for all levels, with the level as a parameter, unlike LevelCompleted, which
    // puts it in the name.
    Track("levelAchieved", "af_level_achieved", {{"level", level}});
}
// The token events use the same lookup as the others, so settings can replace each default by its
// key.
void AttributionEvents::TokenRewardedRequested() {
    Track("tokenRewardedRequested", "token_rewarded_requested");
}
void AttributionEvents::TokenRewardedShown() {
    Track("tokenRewardedShown", "token_rewarded_shown");
}
void AttributionEvents::TokenRewardedWatched() {
    Track("tokenRewardedWatched", "token_rewarded_watched");
}
void AttributionEvents::TokenInterstitialShown() {
    Track("tokenInterstitialShown", "token_interstitial_shown");
}
void AttributionEvents::TokenLevelStart() {
    Track("tokenLevelStart", "token_level_start");
}

// `revenue` is in whole units of `currency`, not millionths; the ad controllers divide before
// calling. `adType` goes along as the "ad_type" parameter.
void AttributionEvents::Revenue(const std::string& source, double revenue, const std::string& currency,
                                const std::string& adType) {
    try {
        Engine::Attribution::TrackAdRevenue(source, revenue, currency, {{"ad_type", adType}});
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Ad revenue not reported: ") + e.what());
    }
}

}  // namespace Vexlore
