/*
 * Answers requests for interstitials, rewarded videos and a banner locally, with one shared state
 * record behind the static methods. A load or show checks that state, marks it and hands the
 * outcome to Detail::AnswerLater, whose lambda updates the state and emits the callbacks.
 * Full-screen ads must also win AdOverlay's single slot, which is reserved at the request and
 * opened or released when the answer is due. Init has to finish before a load can succeed, and an
 * interstitial must be loaded before each show.
 */
#include "engine/platform/AdMediation.h"

#include "engine/base/Log.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/ServiceDelay.h"

namespace Engine {
namespace {

// The flags keep these rules: initializing and initialized are never both set, nor are
// interstitialLoading and interstitialLoaded, and bannerVisible implies bannerLoaded.
struct State {
    AdMediationCallbacks callbacks;
    bool initializing = false;
    bool initialized = false;
    std::string userId;
    bool consent = false;
    bool paused = false;
    std::map<std::string, std::string> meta;

    bool interstitialLoading = false;
    bool interstitialLoaded = false;

    bool rewardedShowing = false;
    bool rewardedReloading = false;

    bool bannerLoading = false;
    bool bannerLoaded = false;
    bool bannerVisible = false;
    bool bannerImpressionSent = false;
};
State& S() {
    static State s;
    return s;
}

// Looks the callback up at delivery, so one replaced while a request is pending gets the answer
// instead of the old one.
template <typename Member, typename... Args>
void Emit(Member member, Args&&... args) {
    Detail::Notify(S().callbacks.*member, std::forward<Args>(args)...);
}

void Impression(const std::string& adUnit, const std::string& placement) {
    ImpressionData d;
    d.mediation = AdMediation::MediationName();
    d.adNetwork = "LocalNetwork";
    d.adUnit = adUnit;
    d.instanceName = "Local " + adUnit;
    d.placement = placement;
    d.revenue = Settings::Get().impressionRevenue;
    Emit(&AdMediationCallbacks::onImpression, d);
}

void NotInitialized(const char* what) {
    Log::Warning(std::string("Ad mediation not initialised: ") + what);
}

// Keeps rewarded video unavailable until the answer comes. The flag is cleared before the check,
// which would otherwise fail. If rewardedReady is off by then, the reload ends without a callback.
void ReloadRewarded() {
    S().rewardedReloading = true;
    Detail::AnswerLater([] {
        S().rewardedReloading = false;
        if (AdMediation::IsRewardedVideoAvailable()) Emit(&AdMediationCallbacks::onRewardedAvailable);
    });
}

}  // namespace

AdMediationCallbacks& AdMediation::Callbacks() {
    return S().callbacks;
}

std::string AdMediation::MediationName() {
    return "LocalMediation";
}

void AdMediation::Init(const std::string& appKey) {
    auto& s = S();
    if (s.initializing || s.initialized) {
        Log::Warning("Ad mediation initialised twice; ignored");
        return;
    }
    s.initializing = true;
    Log::Info("Ad mediation starting with app key " + appKey);
    Detail::AnswerLater([] {
        S().initializing = false;
        // Must be set before the availability check below, which reports false until the service
        // is initialized.
        S().initialized = true;
        Emit(&AdMediationCallbacks::onInitializationCompleted);
        if (IsRewardedVideoAvailable())
            Emit(&AdMediationCallbacks::onRewardedAvailable);
        else
            Emit(&AdMediationCallbacks::onRewardedUnavailable);
    });
}

bool AdMediation::IsInitialized() {
    return S().initialized;
}

void AdMediation::SetUserId(const std::string& id) {
    S().userId = id;
}
void AdMediation::SetConsent(bool consent) {
    S().consent = consent;
    Log::Info(consent ? "Ad mediation: personalised ads" : "Ad mediation: non-personalised ads (no consent)");
}
void AdMediation::SetMetaData(const std::string& key, const std::string& value) {
    S().meta[key] = value;
}
void AdMediation::StartAdQuality(const std::string& appKey) {
    Log::Info("Ad quality module started with app key " + appKey);
}
void AdMediation::ValidateIntegration() {
    Log::Info("Ad mediation integration: local stand-in, nothing to check");
}
void AdMediation::OnApplicationPause(bool paused) {
    S().paused = paused;
}

void AdMediation::LoadInterstitial() {
    auto& s = S();
    if (!s.initialized) {
        NotInitialized("interstitial load");
        Detail::AnswerLater(
            [] { Emit(&AdMediationCallbacks::onInterstitialLoadFailed, std::string("not initialised")); });
        return;
    }
    if (s.interstitialLoading) return;  // the load under way answers
    // A loaded ad is kept and reported ready again without consulting interstitialReady; a new
    // load starts only after a show has used it up.
    if (s.interstitialLoaded) {
        Detail::AnswerLater([] { Emit(&AdMediationCallbacks::onInterstitialReady); });
        return;
    }
    s.interstitialLoading = true;
    Detail::AnswerLater([] {
        S().interstitialLoading = false;
        if (Settings::Get().interstitialReady) {
            S().interstitialLoaded = true;
            Emit(&AdMediationCallbacks::onInterstitialReady);
        } else {
            Emit(&AdMediationCallbacks::onInterstitialLoadFailed,
                 std::string("No fill (interstitialReady is off)"));
        }
    });
}

bool AdMediation::IsInterstitialReady() {
    return S().initialized && S().interstitialLoaded;
}

void AdMediation::ShowInterstitial(const std::string& placement) {
    // The order matters: Reserve has a side effect and runs only once the ad is known to be ready,
    // so a refused show leaves no reservation behind. If the ad is still ready on the next line,
    // the reservation was what failed.
    if (!IsInterstitialReady() || !AdOverlay::Reserve()) {
        std::string why = IsInterstitialReady() ? "another ad is showing" : "no interstitial loaded";
        Detail::AnswerLater([why] { Emit(&AdMediationCallbacks::onInterstitialShowFailed, why); });
        return;
    }
    // The ad is spent at the request, so a second show before the answer finds none loaded, and a
    // show that fails later also needs a new load.
    S().interstitialLoaded = false;
    Detail::AnswerLater([placement] {
        if (Settings::Get().interstitialFails) {
            // Freed before the callback so that a listener can request another ad from inside it.
            AdOverlay::Release();
            Emit(&AdMediationCallbacks::onInterstitialShowFailed,
                 std::string("show failed (interstitialFails is on)"));
            return;
        }
        AdOverlay::Open(AdKind::Interstitial, placement, [](AdAnswer answer) {
            if (answer == AdAnswer::Click)
                Emit(&AdMediationCallbacks::onInterstitialClicked);
            else
                Emit(&AdMediationCallbacks::onInterstitialClosed);
        });
        Emit(&AdMediationCallbacks::onInterstitialOpened);
        Emit(&AdMediationCallbacks::onInterstitialShowSucceeded);
        Impression("interstitial", placement);
    });
}

// Rewarded videos have no load request, so availability is worked out on each call and follows
// rewardedReady as it stands then.
bool AdMediation::IsRewardedVideoAvailable() {
    const auto& s = S();
    return s.initialized && !s.rewardedShowing && !s.rewardedReloading && Settings::Get().rewardedReady;
}

void AdMediation::ShowRewardedVideo(const std::string& placement) {
    if (!IsRewardedVideoAvailable() || !AdOverlay::Reserve()) {
        std::string why =
            IsRewardedVideoAvailable() ? "another ad is showing" : "no rewarded video available";
        Detail::AnswerLater([why] { Emit(&AdMediationCallbacks::onRewardedShowFailed, why); });
        return;
    }
    S().rewardedShowing = true;
    Detail::AnswerLater([placement] {
        if (Settings::Get().rewardedFails) {
            AdOverlay::Release();
            // A failed show doesn't use up the video: no reload starts, and it can be requested
            // again straight away.
            S().rewardedShowing = false;
            Emit(&AdMediationCallbacks::onRewardedShowFailed,
                 std::string("show failed (rewardedFails is on)"));
            return;
        }
        AdOverlay::Open(AdKind::Rewarded, placement, [placement](AdAnswer answer) {
            if (answer == AdAnswer::Click) {
                Emit(&AdMediationCallbacks::onRewardedClicked);
                return;
            }
            // Only a full watch earns the reward; an early close skips to the cleanup.
            if (answer == AdAnswer::Watch) {
                Emit(&AdMediationCallbacks::onRewardedEnded);
                Emit(&AdMediationCallbacks::onRewardedRewarded, placement);
            }
            // ReloadRewarded sets its own flag at once, so a listener of the closed callback still
            // sees the video as unavailable.
            S().rewardedShowing = false;
            ReloadRewarded();
            Emit(&AdMediationCallbacks::onRewardedClosed);
        });
        Emit(&AdMediationCallbacks::onRewardedUnavailable);
        Emit(&AdMediationCallbacks::onRewardedOpened);
        Impression("rewarded_video", placement);
    });
}

void AdMediation::LoadBanner() {
    auto& state = S();
    if (!state.initialized) {
        NotInitialized("banner load");
        Detail::AnswerLater(
            [] { Emit(&AdMediationCallbacks::onBannerLoadFailed, std::string("not initialised")); });
        return;
    }
    // A second call during a load adds no answer of its own. With a banner already loaded, though,
    // a new load does run and refreshes it.
    if (state.bannerLoading) return;
    state.bannerLoading = true;
    Detail::AnswerLater([] {
        auto& s = S();
        s.bannerLoading = false;
        if (Settings::Get().bannerFails) {
            // A failed refresh takes down the banner that was there, even one on screen.
            s.bannerLoaded = false;
            s.bannerVisible = false;
            Emit(&AdMediationCallbacks::onBannerLoadFailed, std::string("No fill (bannerFails is on)"));
        } else {
            s.bannerLoaded = true;
            s.bannerImpressionSent = false;
            Emit(&AdMediationCallbacks::onBannerLoaded);
        }
    });
}

void AdMediation::DisplayBanner() {
    auto& s = S();
    if (!s.bannerLoaded) {
        Log::Warning("Banner display asked before a banner was loaded");
        return;
    }
    s.bannerVisible = true;
    // Allows one impression per successful load: display, hide and display again sends one, and a
    // further load permits another.
    if (!s.bannerImpressionSent) {
        s.bannerImpressionSent = true;
        Detail::AnswerLater([] { Impression("banner", "DefaultBanner"); });
    }
}

void AdMediation::HideBanner() {
    S().bannerVisible = false;
}

void AdMediation::DestroyBanner() {
    S().bannerLoaded = false;
    S().bannerVisible = false;
}

bool AdMediation::IsBannerLoaded() {
    return S().bannerLoaded;
}

bool AdMediation::IsBannerVisible() {
    return S().bannerVisible;
}

bool AdMediation::ClickBanner() {
    if (!S().bannerVisible) return false;
    MainThread::Post([] { Emit(&AdMediationCallbacks::onBannerClicked); });
    return true;
}

const std::string& AdMediation::UserId() {
    return S().userId;
}
bool AdMediation::Consent() {
    return S().consent;
}
bool AdMediation::Paused() {
    return S().paused;
}
const std::map<std::string, std::string>& AdMediation::MetaData() {
    return S().meta;
}

// Also clears the registered callbacks, so they must be set again. References from Callbacks stay
// valid, since the record is assigned over in place.
void AdMediation::Reset() {
    S() = State{};
}

}  // namespace Engine
