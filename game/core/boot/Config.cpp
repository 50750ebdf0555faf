/*
 * Holds the ad pacing times and feature flags, and runs two independent sequences. Awake sets
 * defaults and starts a remote fetch; its completion activates the fetched data, and only then are
 * the values copied into the members and the pacing. Separately, Init requests ad setup, which the
 * next Update performs once. Neither sequence waits for the other, so ads may be set up while the
 * defaults still apply.
 */
#include "game/core/boot/Config.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Settings.h"
#include "game/core/boot/ShellLinks.h"

namespace Vexlore {

namespace {
// The static values live with the run (the world), so every run starts from the defaults.
struct PacingValues {
    // ReadRemoteValues replaces this and the rewarded-video time with ads_interval; the 45 seconds
    // of the first interstitial are not touched there.
    float interstitialCappingTime = 25;
    float firstInterstitialCappingTime = 45;
    float interstitialRewardedVideoCappingTime = 25;
    bool bannerEnabled = true;
};
PacingValues& Pacing() {
    return Engine::World::Current().Extension<PacingValues>();
}
}  // namespace

float Config::InterstitialCappingTime() {
    return Pacing().interstitialCappingTime;
}
void Config::SetInterstitialCappingTime(float seconds) {
    Pacing().interstitialCappingTime = seconds;
}
float Config::FirstInterstitialCappingTime() {
    return Pacing().firstInterstitialCappingTime;
}
float Config::InterstitialRewardedVideoCappingTime() {
    return Pacing().interstitialRewardedVideoCappingTime;
}
void Config::SetInterstitialRewardedVideoCappingTime(float seconds) {
    Pacing().interstitialRewardedVideoCappingTime = seconds;
}
bool Config::BannerEnabled() {
    return Pacing().bannerEnabled;
}
void Config::SetBannerEnabled(bool enabled) {
    Pacing().bannerEnabled = enabled;
}
std::string Config::MediationAppKey() {
    return Engine::Settings::Get().mediationAppKey;
}

void Config::Awake() {
    // Comes before the fetch, so the flags have usable values while it runs and keep them if it
    // fails.
    WriteDefaults();
    // The callback may arrive after this object is destroyed, so it holds a Ref and checks it
    // instead of capturing this.
    Engine::Ref<Config> self(this);
    try {
        Engine::RemoteConfig::FetchAsync(0, [self](const Engine::FetchResult& result) {
            if (Config* c = self.get()) c->OnFetchComplete(result);
        });
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Remote configuration fetch failed: ") + e.what());
    }
}

// Each default is written twice, to the member and to the remote configuration, and the two must
// agree. The members come first, so they are set even when SetDefaults throws.
void Config::WriteDefaults() {
    ads_interval = 25;
    resume_ads = true;
    rating_popup = true;
    show_open_ads = true;
    show_open_ads_first_open = false;
    show_mrec = true;
    try {
        Engine::RemoteConfig::SetDefaults(nlohmann::json{{"ads_interval", 25},
                                                         {"resume_ads", true},
                                                         {"rating_popup", true},
                                                         {"show_open_ads", true},
                                                         {"show_open_ads_first_open", false},
                                                         {"show_mrec", true}});
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Remote configuration defaults not set: ") + e.what());
    }
}

void Config::Update() {
    // Idles each frame until Init has been called, and keeps a later call from running the setup
    // again.
    if (_state != State::Initializing) return;
    if (auto& initAds = ShellLinks::Get().initAds) initAds();
    SetEnabled(false);
    // Set after the hook has run, so Initialized() is still false inside initAds. It is also
    // reached when no hook is installed.
    _state = State::Initialized;
}

// Only the step from None counts, so repeated calls do not restart the setup. Going through
// Instance creates the Config if there is none yet; after shutdown the call does nothing.
void Config::Init() {
    Config* c = Instance();
    if (c && c->_state == State::None) c->_state = State::Initializing;
}

bool Config::Initialized() {
    Config* c = Instance();
    return c && c->_state == State::Initialized;
}

void Config::OnFetchComplete(const Engine::FetchResult& result) {
    if (!result.completed) {
        Engine::Log::Error("Retrieval hasn't finished.");
        return;
    }
    // A completed fetch may still have failed, so the status is checked separately before anything
    // is activated.
    const Engine::FetchStatus status = Engine::RemoteConfig::LastFetchStatus();
    if (status != Engine::FetchStatus::Success) {
        Engine::Log::Error(std::string("FetchComplete was unsuccessful\nLastFetchStatus: ") +
                           Engine::FetchStatusName(status));
        return;
    }
    Engine::Ref<Config> self(this);
    try {
        // The bool passed in is ignored: the values are read whichever way activation reports.
        Engine::RemoteConfig::ActivateAsync([self](bool) {
            Config* c = self.get();
            if (!c) return;
            Engine::Log::Info("Remote data loaded and ready for use. Last fetch time " +
                              Engine::RemoteConfig::LastFetchTime() + ".");
            c->ReadRemoteValues();
        });
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Remote configuration activation failed: ") + e.what());
    }
}

void Config::ReadRemoteValues() {
    using Engine::RemoteConfig;
    // Members are assigned one at a time. If reading rating_popup throws, ads_interval and
    // resume_ads are already new, the rest keep their old values, and the return leaves the pacing
    // as it was.
    try {
        ads_interval = static_cast<float>(RemoteConfig::GetValue("ads_interval").LongValue());
        resume_ads = RemoteConfig::GetValue("resume_ads").BooleanValue();
        rating_popup = RemoteConfig::GetValue("rating_popup").BooleanValue();
        show_open_ads = RemoteConfig::GetValue("show_open_ads").BooleanValue();
        show_open_ads_first_open = RemoteConfig::GetValue("show_open_ads_first_open").BooleanValue();
        show_mrec = RemoteConfig::GetValue("show_mrec").BooleanValue();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Remote values not read: ") + e.what());
        return;
    }
    // One remote number drives both limits: an ads_interval of 40 makes each of them 40 seconds.
    SetInterstitialCappingTime(ads_interval);
    SetInterstitialRewardedVideoCappingTime(ads_interval);
}

}  // namespace Vexlore
