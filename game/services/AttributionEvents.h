#pragma once
#include <string>

#include "engine/platform/EventParams.h"

namespace Vexlore {

// The attribution service's events as the game reports them. Their names are settings of that
// service: the "attributionEvents" object of settings.json may rename any of them (keys as the
// functions below, e.g. "interstitialRequested"); the app token is "attributionAppToken".
class AttributionEvents {
public:
    static std::string AppToken();
    static void Start();

    static void InterstitialRequested();
    static void InterstitialDisplayed();
    // The n-th interstitial of the player's life, n from 1 to 20.
    static void InterstitialDisplayedNth(int n);
    // Sent by each screen just before it asks for an interstitial.
    static void InterstitialEligible();
    static void RewardedRequested();
    static void RewardedDisplayed();
    // Sent by every rewarded button just before it asks for a video.
    static void RewardedEligible();
    // "completed_level_{n}" for levels 1 to 20; nothing beyond.
    static void LevelCompleted(int level);
    static void LevelAchieved(int level);

    // Configured event tokens.
    static void TokenRewardedRequested();
    static void TokenRewardedShown();
    static void TokenRewardedWatched();
    static void TokenInterstitialShown();
    static void TokenLevelStart();

    static void Revenue(const std::string& source, double revenue, const std::string& currency,
                        const std::string& adType);

    // The configured name of an event (`fallback` unless settings.json renames it).
    static std::string Name(const std::string& key, const std::string& fallback);

private:
    static void Track(const std::string& key, const std::string& fallback);
    static void Track(const std::string& key, const std::string& fallback, const Engine::EventParams& params);
};

}  // namespace Vexlore
