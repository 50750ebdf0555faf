#pragma once
#include <string>

#include "game/core/Singleton.h"

namespace Engine {
struct FetchResult;
}

namespace Vexlore {

// Remote configuration and the run-time flags the ad code and the Loading scene share. The
// defaults apply from the moment the object exists; a fetch starts at once and its values replace
// them whenever it completes, so boot never waits for it.
class Config : public Singleton<Config> {
public:
    enum class State { None = 0, Initializing = 1, Initialized = 2 };

    // ---- remote values ----
    float ads_interval = 25;
    bool resume_ads = true;
    bool rating_popup = true;
    bool show_open_ads = true;
    bool show_open_ads_first_open = false;
    bool show_mrec = true;

    // ---- run-time flags ----
    bool isAoa = false;  // one-shot pass for the next interstitial check
    bool isRewardShowing = false;
    bool bannerClicked = false;
    bool internetConnected = false;
    bool isLoading = false;

    State _state = State::None;

    Config() = default;
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    void Awake() override;
    void Update() override;

    // None -> Initializing; nothing in any other state.
    static void Init();
    static bool Initialized();

    // ---- pacing values (per run; the remote "ads_interval" replaces the first and third) ----
    static float InterstitialCappingTime();
    static void SetInterstitialCappingTime(float seconds);
    static float FirstInterstitialCappingTime();
    static float InterstitialRewardedVideoCappingTime();
    static void SetInterstitialRewardedVideoCappingTime(float seconds);
    static bool BannerEnabled();
    static void SetBannerEnabled(bool enabled);
    // The ad mediation app key (the mediationAppKey setting).
    static std::string MediationAppKey();

    // The fetch's answer; public for the remote configuration's callback.
    void OnFetchComplete(const Engine::FetchResult& result);

private:
    void WriteDefaults();
    void ReadRemoteValues();
};

}  // namespace Vexlore
