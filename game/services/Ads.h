#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/platform/AdTypes.h"
#include "game/core/RewardedVideoState.h"
#include "game/core/Singleton.h"

namespace Vexlore {

// The game's one door to the ad mediation service: interstitial pacing, the rewarded-video flow
// (one request at a time, exactly one result for each), the bottom banner, and the reports of
// every ad step to analytics and attribution. Times are real seconds since start-up.
class Ads : public Singleton<Ads> {
public:
    enum class State { NotInitialized = 0, Initializing = 1, Initialized = 2 };
    using RewardedCallback = std::function<void(RewardedVideoState)>;

    static constexpr float InterstitialLoadDelayTime = 1;
    static constexpr int MaxCountedInterstitials = 20;

    bool InterstitialAllowed = true;
    bool BannerAllowed = true;

    Ads() = default;
    Ads(const Ads&) = delete;
    Ads& operator=(const Ads&) = delete;

    // ---- start-up ----
    void Init();
    State CurrentState() const { return _state; }
    bool InterstitialValid() const { return _state == State::Initialized; }
    static bool RewardedVideoReady();

    // ---- interstitials ----
    // Shows one when pacing allows and one is ready; onFinished runs exactly once either way
    // (now when nothing shows, else when the ad closes or fails).
    static bool ShowInterstitial(const std::string& place, std::function<void()> onFinished = {});
    static bool CanShowInterstitial();
    void ShowReadyInterstitial(std::function<void()> onFinished);
    static void LoadInterstitial();
    float ShowLastInterstitialShowTime() const;

    // ---- rewarded videos ----
    // The callback gets exactly one result; only Watched earns the reward.
    static void ShowRewardedVideo(const std::string& place, RewardedCallback callback);

    // ---- banner ----
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    bool CanShowBanner() const;
    bool IsBannerDisplaying() const { return _isBannerDisplaying && _isBannerReady; }
    // Told whenever the banner is shown or hidden (the bottom menu moves up for it).
    int AddBannerListener(std::function<void(bool displaying)> listener);
    void RemoveBannerListener(int id);

    static void ShowMessage(const std::string& text);

    void OnApplicationPause(bool paused) override;

    // ---- reading (tests and tools) ----
    // A rewarded request waits for its result.
    bool RewardedPending() const { return _rewardedPending; }
    // An interstitial was asked to show and has not closed or failed yet.
    bool InterstitialPending() const { return _interstitialPending; }
    bool InterstitialShownThisRun() const { return _interstitialShown; }
    float LastRewardedVideoShowTime() const { return _lastRewardedVideoShowTime; }
    bool BannerReady() const { return _isBannerReady; }

    // ---- mediation callbacks ----
    void OnInterstitialShowSucceeded();
    void OnInterstitialClosed();
    void OnInterstitialShowFailed(const std::string& error);
    void OnInterstitialLoadFailed(const std::string& error);
    void OnRewardedOpened();
    void OnRewardedWatched();
    void OnRewardedClosed();
    void OnRewardedShowFailed(const std::string& error);
    void OnRewardedClicked();
    void OnMediationInitialized();
    void OnBannerLoaded();
    void OnBannerLoadFailed(const std::string& error);
    void OnBannerClicked();
    void OnImpression(const Engine::ImpressionData& data);

private:
    static float Now();
    void RegisterCallbacks();
    void RequestRewardedVideo(const std::string& place, RewardedCallback callback);
    void AnswerRewarded(RewardedVideoState state);
    void FinishInterstitial();
    void NotifyBanner(bool displaying);
    static void ShowNoVideoToast();
    static bool Valid();

    State _state = State::NotInitialized;
    bool _interstitialShown = false;
    float _lastInterstitialShowTime = 0;
    float _lastRewardedVideoShowTime = 0;
    RewardedCallback _rewardedVideoCallback;
    RewardedVideoState _rewardedVideoState = RewardedVideoState::Closed;
    std::string _interstitialPlace;
    std::string _rewardedVideoPlace;
    std::function<void()> _onIntersitialRequestProcessed;
    bool _interstitialPending = false;
    bool _rewardedPending = false;
    bool _isBannerReady = false;
    bool _isBannerDisplaying = false;
    bool _bannerWanted = false;  // asked for before the mediation was up
    std::map<int, std::function<void(bool)>> bannerListeners_;
    int nextBannerListener_ = 1;
};

const char* ToString(Ads::State state);

}  // namespace Vexlore
