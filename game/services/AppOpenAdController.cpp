/*
 * Runs three ad flows side by side: a repeating connectivity check that reloads the banner, an
 * interstitial after the player returns to the game, and an app-open ad during loading. Start
 * launches the check, and OnApplicationPause leads to the return flow. For the app-open ad,
 * LoadAOA or LoadAppOpenAd fetches it and sets loadAdComplete, which ShowAppOpenAdWithDelay waits
 * for before showing. The flows meet in Config's flags and in FullScreenAdUp, which keeps a return
 * ad from landing on another full-screen ad. Callbacks hold a Ref to the controller and test it,
 * since they may arrive after it is destroyed.
 */
#include "game/services/AppOpenAdController.h"

#include <atomic>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Routine.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/AppOpenAd.h"
#include "engine/platform/Settings.h"
#include "game/core/boot/Config.h"
#include "game/core/boot/InternetCheck.h"
#include "game/core/boot/LoadingUi.h"
#include "game/profile/Profile.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/services/AttributionEvents.h"

namespace Vexlore {

namespace {
const char* Flag(bool b) {
    return b ? "True" : "False";
}
}  // namespace

const char* ToString(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

AppOpenAdController::AppOpenAdController()
    : androidUnitId(Engine::Settings::GetString("appOpenAdUnitIdAndroid", "vexlore-local/app-open-android")),
      iosUnitId(Engine::Settings::GetString("appOpenAdUnitIdIos", "vexlore-local/app-open-ios")) {}

// Success alone counts as connected. The return after the switch covers a value outside the listed
// results.
bool AppOpenAdController::IsConnected(const Engine::WebResponse& response) {
    switch (response.result) {
        case Engine::WebResult::Success:
            return true;
        case Engine::WebResult::ConnectionError:
            Engine::Log::Info("Connection error: " + response.error);
            return false;
        case Engine::WebResult::ProtocolError:
            Engine::Log::Info("Protocol error: " + response.error);
            return false;
        case Engine::WebResult::DataProcessingError:
            Engine::Log::Info("Data processing error: " + response.error);
            return false;
    }
    return false;
}

void AppOpenAdController::Start() {
    Engine::Ref<AppOpenAdController> self(this);
    StartRoutine([self]() -> Engine::Routine {
        // The Ref turns false once the controller is destroyed, which ends the loop.
        while (self) {
            // With canAction off the check is skipped but the loop keeps ticking, so switching it
            // back on takes effect within one interval.
            if (self->canAction) {
                // Both flags live on the heap, shared with the callback, because an answer may
                // come after this routine has ended.
                auto answered = std::make_shared<std::atomic<bool>>(false);
                auto connected = std::make_shared<bool>(false);
                InternetCheck::Run(CheckTimeout, [answered, connected](const Engine::WebResponse& response) {
                    *connected = IsConnected(response);
                    // Stored after *connected is written: whoever sees `answered` as true also
                    // sees the finished result.
                    answered->store(true);
                });
                // Named, not a temporary of the co_await: g++ 12 destroys those twice.
                Engine::Wait answer = Engine::Until([answered] { return answered->load(); });
                co_await answer;
                // The controller may have been destroyed during the wait.
                if (!self) co_return;
                self->OnInternetConnectionChecked(*connected);
            }
            // The pause starts after the answer, so a check that takes 3 s is followed by the next
            // one 13 s after it began.
            co_await Engine::SecondsRealtime(CheckInterval);
        }
    });
}

// Releases the ad before the base class tears down the singleton.
void AppOpenAdController::OnDestroy() {
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
    Singleton<AppOpenAdController>::OnDestroy();
}

void AppOpenAdController::OnInternetConnectionChecked(bool connected) {
    Config* config = Config::Instance();
    if (!config) return;
    if (!connected) {
        Engine::Log::Info("Internet is not available.");
        config->internetConnected = false;
        return;
    }
    Engine::Log::Info("Internet is available.");
    Ads* ads = Ads::Instance();
    // On the change from offline to online the banner is loaded at once. On later checks it is
    // loaded again just when it cannot be shown, so a working banner is left alone.
    if (!config->internetConnected) {
        config->internetConnected = true;
        if (ads) ads->LoadBanner();
    } else if (ads && !ads->CanShowBanner()) {
        ads->LoadBanner();
    }
}

void AppOpenAdController::OnApplicationPause(bool paused) {
    OnAppStateChanged(paused ? AppState::Background : AppState::Foreground);
}

void AppOpenAdController::OnAppStateChanged(AppState state) {
    Engine::Log::Info(std::string("App State changed to : ") + ToString(state));
    if (state != AppState::Foreground) return;
    // A return ad never goes over (or straight after) another full-screen ad.
    if (FullScreenAdUp()) return;
    StartRoutine([]() -> Engine::Routine {
        co_await Engine::SecondsRealtime(ResumeDelay);
        // Another ad may have started during the delay, so the test is repeated.
        if (FullScreenAdUp() || !Profile::IsPlayed()) co_return;
        Config* config = Config::Instance();
        if (!config) co_return;
        // The flag is used up here: it cancels one return ad, and the next return is treated
        // normally.
        if (config->bannerClicked) {
            // Coming back from the banner the player tapped.
            config->bannerClicked = false;
            co_return;
        }
        AppOpenAdController* self = AppOpenAdController::Instance();
        if ((self && self->isAoaOpening) || config->isLoading || !config->resume_ads) co_return;
        // Set before the short wait and taken back below if another full-screen ad got in
        // meanwhile.
        config->isAoa = true;
        co_await Engine::SecondsRealtime(ResumeShowDelay);
        if (FullScreenAdUp()) {
            config->isAoa = false;
            co_return;
        }
        AttributionEvents::InterstitialEligible();
        // The place name carries the level, for example "level_7_AOA".
        Ads::ShowInterstitial("level_" + std::to_string(Profile::Level()) + "_AOA", {});
    });
}

// Works with either singleton absent; a missing one counts as having no ad. Pending requests count
// too, so an ad that is still on its way blocks others.
bool AppOpenAdController::FullScreenAdUp() {
    Ads* ads = Ads::Instance();
    const AppOpenAdController* self = AppOpenAdController::Instance();
    return Engine::AdOverlay::Busy() || (self && self->isAoaOpening) ||
           (ads && (ads->InterstitialPending() || ads->RewardedPending()));
}

// Loads after a successful check. If the check fails nothing is loaded and loadAdComplete stays as
// it was.
void AppOpenAdController::LoadAOA() {
    Engine::Ref<AppOpenAdController> self(this);
    InternetCheck::Run(CheckTimeout, [self](const Engine::WebResponse& response) {
        // IsConnected comes first so that a failed check is logged even when the controller is
        // gone.
        if (IsConnected(response) && self) self->LoadAppOpenAd();
    });
}

void AppOpenAdController::LoadAppOpenAd() {
    // The previous ad is destroyed before a new one is requested, so the controller holds at most
    // one.
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    Engine::Log::Info("Loading the app open ad.");
    Engine::Ref<AppOpenAdController> self(this);
    Engine::AppOpenAd::Load(
        UnitId(), [self](std::shared_ptr<Engine::AppOpenAd> ad, const std::string& error) {
            AppOpenAdController* c = self.get();
            if (!c) return;
            // A missing ad or a non-empty error text counts as failure; loadAdComplete is then
            // untouched and a waiting show keeps waiting.
            if (!ad || !error.empty()) {
                Engine::Log::Error("app open ad failed to load an ad with error : " + error);
                return;
            }
            Engine::Log::Info("App open ad loaded with response : " + ad->ResponseInfo().ToString());
            c->appOpenAd = ad;
            c->RegisterEvents(*ad);
            // Set last, because it releases the routine in ShowAppOpenAdWithDelay, which needs the
            // ad stored and its handlers in place.
            c->loadAdComplete = true;
        });
}

void AppOpenAdController::ShowAppOpenAdWithDelay(LoadingUi* loading) {
    // Kept for the onClosed handler, which uses it to enter the game.
    loadingUi = loading;
    Engine::Ref<AppOpenAdController> self(this);
    StartRoutine([self]() -> Engine::Routine {
        // Also ends when the controller is gone; otherwise the routine would wait forever.
        Engine::Wait loaded = Engine::Until([self] { return !self || self->loadAdComplete; });
        co_await loaded;
        if (!self) co_return;
        // Used up, so another delayed show needs a fresh load.
        self->loadAdComplete = false;
        self->ShowAppOpenAd();
    });
}

void AppOpenAdController::ShowAppOpenAd() {
    Config* config = Config::Instance();
    if (!config) return;
    // The first-time mark is cleared even if no ad follows. With show_open_ads_first_open off, the
    // first call stops here and the next one goes on to show_open_ads.
    if (Profile::FirstAoa()) {
        Profile::SetFirstAoa(false);
        Engine::Log::Info(std::string("show open ads first open: ") + Flag(config->show_open_ads_first_open));
        if (!config->show_open_ads_first_open) return;
    }
    if (!config->show_open_ads) return;
    if (!appOpenAd || !appOpenAd->CanShowAd()) {
        Engine::Log::Info("App open ad is not ready yet.");
        return;
    }
    // An ad that becomes ready after loading has finished is not shown over the game.
    if (!config->isLoading) return;
    Engine::Log::Info("Showing app open ad.");
    appOpenAd->Show();
}

void AppOpenAdController::RegisterEvents(Engine::AppOpenAd& ad) {
    Engine::Ref<AppOpenAdController> self(this);
    ad.onOpened = [self] {
        Engine::Log::Info("App open ad full screen content opened.");
        if (self) self->isAoaOpening = true;
    };
    ad.onClosed = [self] {
        Engine::Log::Info("App open ad full screen content closed.");
        if (!self) return;
        // Cleared before JoinGame, so code run from there no longer sees this ad as up.
        self->isAoaOpening = false;
        if (LoadingUi* ui = self->loadingUi.get()) ui->JoinGame();
    };
    ad.onFailedToOpen = [self](const std::string& error) {
        Engine::Log::Error("App open ad failed to open full screen content with error : " + error);
        // Requests a replacement ad; it does not show it.
        if (self) self->LoadAppOpenAd();
    };
    ad.onImpression = [] { Engine::Log::Info("App open ad recorded an impression."); };
    ad.onClicked = [] { Engine::Log::Info("App open ad was clicked."); };
    // The handler is stored in the ad itself, so a shared pointer here would keep the ad alive
    // through its own callback.
    std::weak_ptr<Engine::AppOpenAd> weak = ad.weak_from_this();
    ad.onPaid = [self, weak](const Engine::AdValue& value) {
        Engine::Log::Info("App open ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode);
        auto shown = weak.lock();
        if (!shown) return;
        const Engine::AdResponseInfo& info = shown->ResponseInfo();
        // The value arrives in millionths of the currency unit: 2500000 becomes 2.5.
        const double paid = static_cast<double>(value.valueMicros) / 1000000.0;
        Analytics::LogAdImpression(info.adNetworkName, info.adSourceName, "Open Ads", info.adSourceId,
                                   value.currencyCode, paid);
        AttributionEvents::Revenue(info.adNetworkName, paid, value.currencyCode, "AppOpenAd");
    };
}

}  // namespace Vexlore
