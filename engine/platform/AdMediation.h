#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/platform/AdTypes.h"

namespace Engine {

// What the ad mediation service reports. Every callback arrives on the main thread, on a frame
// after the call that caused it.
struct AdMediationCallbacks {
    std::function<void()> onInitializationCompleted;

    std::function<void()> onInterstitialReady;
    std::function<void(const std::string& error)> onInterstitialLoadFailed;
    std::function<void()> onInterstitialOpened;
    std::function<void()> onInterstitialShowSucceeded;
    std::function<void(const std::string& error)> onInterstitialShowFailed;
    std::function<void()> onInterstitialClicked;
    std::function<void()> onInterstitialClosed;

    std::function<void()> onRewardedAvailable;
    std::function<void()> onRewardedUnavailable;
    std::function<void()> onRewardedOpened;
    std::function<void()> onRewardedEnded;
    std::function<void(const std::string& placement)> onRewardedRewarded;
    std::function<void(const std::string& error)> onRewardedShowFailed;
    std::function<void()> onRewardedClicked;
    std::function<void()> onRewardedClosed;

    std::function<void()> onBannerLoaded;
    std::function<void(const std::string& error)> onBannerLoadFailed;
    std::function<void()> onBannerClicked;

    std::function<void(const ImpressionData&)> onImpression;
};

// Stand-in for the ad mediation service (interstitials, rewarded videos, the bottom banner).
// Fill and failures follow the settings interstitialReady, interstitialFails, rewardedReady,
// rewardedFails and bannerFails, read when each answer is due. A shown ad goes through AdOverlay
// and waits for its close or watch. Order of callbacks:
//   interstitial: opened, show succeeded, impression ... closed (or show failed alone)
//   rewarded:     unavailable, opened, impression ... [ended, rewarded,] closed (or show failed alone);
//                 a fresh video is available again a service delay after it ends.
class AdMediation {
public:
    static AdMediationCallbacks& Callbacks();
    static std::string MediationName();

    static void Init(const std::string& appKey);
    static bool IsInitialized();
    static void SetUserId(const std::string& id);
    static void SetConsent(bool consent);
    static void SetMetaData(const std::string& key, const std::string& value);
    static void StartAdQuality(const std::string& appKey);
    static void ValidateIntegration();
    static void OnApplicationPause(bool paused);

    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static void ShowInterstitial(const std::string& placement);

    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo(const std::string& placement);

    static void LoadBanner();
    static void DisplayBanner();
    static void HideBanner();
    static void DestroyBanner();
    static bool IsBannerLoaded();
    static bool IsBannerVisible();  // for the window to draw the bottom strip
    static bool ClickBanner();      // the player tapped the banner

    // What the game handed over, for tests and tools.
    static const std::string& UserId();
    static bool Consent();
    static bool Paused();
    static const std::map<std::string, std::string>& MetaData();

    static void Reset();
};

}  // namespace Engine
