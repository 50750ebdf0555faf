/*
 * Starts the ad mediation once and joins its events to the Ads object. Init registers the
 * callbacks, hands over the ids and the consent answer, starts the mediation, and leaves a routine
 * behind that loads the first interstitial. From then on the mediation drives the flow: its events
 * come back through the handlers set in RegisterCallbacks, which keep the state that the banner,
 * interstitial and rewarded methods read. Impressions are passed on to both analytics and
 * attribution.
 */
#include "game/services/Ads.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Consent.h"
#include "engine/platform/Device.h"
#include "engine/platform/Toast.h"
#include "game/core/boot/Config.h"
#include "game/services/Analytics.h"
#include "game/services/AttributionEvents.h"

namespace Vexlore {

const char* ToString(Ads::State state) {
    switch (state) {
        case Ads::State::NotInitialized:
            return "NotInitialized";
        case Ads::State::Initializing:
            return "Initializing";
        case Ads::State::Initialized:
            return "Initialized";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Unknown";
}

float Ads::Now() {
    return Engine::Time::realtimeSinceStartup();
}

void Ads::Init() {
    // A second call does nothing, so the callbacks and the first load are not set up twice.
    if (_state != State::NotInitialized) return;
    _state = State::Initializing;
    // Start-up counts as the last show, so the first-interstitial cap runs from here: with Init at
    // 3 s and a cap of 30 s, pacing holds until 33 s.
    _lastInterstitialShowTime = Now();
    // Done before the mediation is started, so that an event it sends early, such as its
    // initialisation being complete, finds its handler.
    RegisterCallbacks();
    try {
        const std::string appKey = Config::MediationAppKey();
        const std::string advertisingId = Engine::Device::AdvertisingId();
        Engine::AdMediation::SetUserId(advertisingId);
        Engine::Analytics::SetUserId(advertisingId);
        Engine::AdMediation::StartAdQuality(appKey);
        // The player's answer: declined consent still gets ads, non-personalised ones.
        Engine::AdMediation::SetConsent(Engine::Consent::PersonalisedAds());
        Engine::AdMediation::SetMetaData("do_not_sell", "false");
        Engine::AdMediation::SetMetaData("is_child_directed", "false");
        AttributionEvents::Start();
        Engine::AdMediation::Init(appKey);
        Engine::AdMediation::ValidateIntegration();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Ad mediation start-up failed: ") + e.what());
    }
    // A routine rather than a delayed call: killing every animation must not take it away.
    StartRoutine([]() -> Engine::Routine {
        // The lambda captures nothing, so the routine depends on no object that could be gone when
        // it resumes a second later. LoadInterstitial is static and fits that.
        co_await Engine::SecondsRealtime(InterstitialLoadDelayTime);
        LoadInterstitial();
    });
    // Set without waiting for OnMediationInitialized. Code that needs the mediation itself to be
    // up has to ask it, as LoadBanner does.
    _state = State::Initialized;
}

void Ads::RegisterCallbacks() {
    Engine::Ref<Ads> self(this);
    // Wraps a member function as a handler that looks the object up at each event and drops the
    // event when get() gives null. The arguments are forwarded as they come, so the method's
    // parameters must fit the event's.
    auto on = [self](auto method) {
        return [self, method](auto&&... args) {
            if (Ads* ads = self.get()) (ads->*method)(std::forward<decltype(args)>(args)...);
        };
    };
    auto& c = Engine::AdMediation::Callbacks();
    c.onInitializationCompleted = on(&Ads::OnMediationInitialized);
    // Readiness is asked for at the moment of showing (IsInterstitialReady, RewardedVideoReady),
    // so the ready and availability events need no work here.
    c.onInterstitialReady = [] {};
    c.onInterstitialLoadFailed = on(&Ads::OnInterstitialLoadFailed);
    c.onInterstitialOpened = [] {};
    c.onInterstitialShowSucceeded = on(&Ads::OnInterstitialShowSucceeded);
    c.onInterstitialShowFailed = on(&Ads::OnInterstitialShowFailed);
    c.onInterstitialClicked = [self] {
        if (Ads* ads = self.get())
            Analytics::LogAdEvent(Engine::AdAction::Clicked, Engine::AdType::Interstitial,
                                  ads->_interstitialPlace);
    };
    c.onInterstitialClosed = on(&Ads::OnInterstitialClosed);
    c.onRewardedAvailable = [] {};
    c.onRewardedUnavailable = [] {};
    c.onRewardedOpened = on(&Ads::OnRewardedOpened);
    c.onRewardedEnded = on(&Ads::OnRewardedWatched);
    // This event carries a string that OnRewardedWatched does not take, hence the separate lambda.
    // Together with onRewardedEnded it can mark one video twice, which changes nothing, as the
    // mark is a plain assignment.
    c.onRewardedRewarded = [self](const std::string&) {
        if (Ads* ads = self.get()) ads->OnRewardedWatched();
    };
    c.onRewardedShowFailed = on(&Ads::OnRewardedShowFailed);
    c.onRewardedClicked = on(&Ads::OnRewardedClicked);
    c.onRewardedClosed = on(&Ads::OnRewardedClosed);
    c.onBannerLoaded = on(&Ads::OnBannerLoaded);
    c.onBannerLoadFailed = on(&Ads::OnBannerLoadFailed);
    c.onBannerClicked = on(&Ads::OnBannerClicked);
    c.onImpression = on(&Ads::OnImpression);
}

void Ads::OnApplicationPause(bool paused) {
    try {
        Engine::AdMediation::OnApplicationPause(paused);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Ad mediation pause not told: ") + e.what());
    }
}

void Ads::ShowMessage(const std::string& text) {
    Engine::Toast::Show(text);
}

void Ads::OnImpression(const Engine::ImpressionData& data) {
    Analytics::LogAdImpression(data.mediation, data.adNetwork, data.adUnit, data.instanceName, "USD",
                               data.revenue);
    // Analytics and attribution get the same amount and currency; change them together or the two
    // revenue reports drift apart.
    AttributionEvents::Revenue(data.mediation, data.revenue, "USD", data.adUnit);
}

}  // namespace Vexlore
