// Interstitial pacing and flow.
#include <cmath>
#include <exception>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/AdMediation.h"
#include "game/core/boot/Config.h"
#include "game/core/sound/SoundManager.h"
#include "game/profile/Profile.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/services/AttributionEvents.h"

namespace Vexlore {

namespace {
const char* Flag(bool b) {
    return b ? "True" : "False";
}
// 25 -> "25", 12.5 -> "12.5".
std::string Number(float value) {
    std::ostringstream s;
    s << value;
    return s.str();
}
}  // namespace

// More than a query: it can use up the isAoa pass below, so call it only when about to show an ad.
bool Ads::CanShowInterstitial() {
    Ads* ads = Instance();
    if (!ads || ads->_state != State::Initialized) return false;
    if (Config* config = Config::Instance(); config && config->isAoa) {
        // The pass skips both caps and holds for one question. It is spent even if no interstitial
        // turns out to be ready.
        config->isAoa = false;
        return true;
    }
    const float now = Now();
    // _lastRewardedVideoShowTime starts at 0, so this cap also holds from start-up before any
    // video was watched: with a cap of 20 s, nothing shows before 20 s.
    if (now - ads->_lastRewardedVideoShowTime < Config::InterstitialRewardedVideoCappingTime()) return false;
    const float cap =
        ads->_interstitialShown ? Config::InterstitialCappingTime() : Config::FirstInterstitialCappingTime();
    // The limit itself counts as passed: with the last time at 100 s and a cap of 60 s, 159 s is
    // refused and 160 s is allowed.
    return now - ads->_lastInterstitialShowTime >= cap;
}

// True means that the request went on to ShowReadyInterstitial, not that an ad appeared; that
// method can still finish it at once. Callers should continue from onFinished rather than from the
// result.
bool Ads::ShowInterstitial(const std::string& place, std::function<void()> onFinished) {
    const bool canShow = CanShowInterstitial();
    Engine::Log::Info(std::string("Show resume ads canshow") + Flag(canShow));
    Ads* ads = Instance();
    if (canShow && ads) {
        // Stored before showing, as the shown and clicked reports read the place from here.
        ads->_interstitialPlace = place;
        if (Engine::AdMediation::IsInterstitialReady()) {
            // Counted for attribution when it shows (OnInterstitialShowSucceeded): the mediation
            // may still refuse it, when another ad is on screen.
            ads->ShowReadyInterstitial(std::move(onFinished));
            Engine::Log::Info("Show resume ads finish");
            return true;
        }
    }
    if (onFinished) onFinished();
    return false;
}

void Ads::ShowReadyInterstitial(std::function<void()> onFinished) {
    if (!InterstitialAllowed) {
        if (onFinished) onFinished();
        return;
    }
    if (_interstitialPending) {
        // One is on its way already; the new caller must not take over its completion.
        if (onFinished) onFinished();
        return;
    }
    // The pending mark and the completion are in place before the mediation is called, so an event
    // that arrives during the call finds them.
    _interstitialPending = true;
    _onIntersitialRequestProcessed = std::move(onFinished);
    try {
        Engine::AdMediation::ShowInterstitial("FS" + Number(Config::InterstitialCappingTime()));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Interstitial not shown: ") + e.what());
        // No event can be counted on after an exception, so the request is completed here;
        // otherwise it would stay pending and block later interstitials.
        FinishInterstitial();
    }
}

void Ads::FinishInterstitial() {
    // Everything is cleared before done runs, so the completion may itself ask for another
    // interstitial. A second closing event finds no completion left and cannot run it twice.
    _interstitialPending = false;
    auto done = std::move(_onIntersitialRequestProcessed);
    _onIntersitialRequestProcessed = nullptr;
    if (done) done();
}

void Ads::LoadInterstitial() {
    try {
        Engine::AdMediation::LoadInterstitial();
        // Reached only when the load call did not throw, so attribution counts requests that were
        // really made.
        AttributionEvents::InterstitialRequested();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Interstitial not loaded: ") + e.what());
    }
}

float Ads::ShowLastInterstitialShowTime() const {
    Engine::Log::Info("Last interstitial show time: " + Number(_lastInterstitialShowTime) +
                      ", now: " + Number(Now()));
    return _lastInterstitialShowTime;
}

void Ads::OnInterstitialShowSucceeded() {
    AttributionEvents::InterstitialDisplayed();
    const int count = Profile::InterCount();
    // Numbers each shown interstitial up to the limit. A stored count of 4 reports the 5th and
    // stores 5; 19 reports the 20th, and from a count of 20 on nothing more is numbered.
    if (count < MaxCountedInterstitials) {
        AttributionEvents::InterstitialDisplayedNth(count + 1);
        Profile::SetInterCount(count + 1);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->Pause();
    Analytics::LogInterstitialShown(_interstitialPlace);
    AttributionEvents::TokenInterstitialShown();
    // From here CanShowInterstitial uses the regular cap instead of the first one. It is set on a
    // real show, so a refused ad leaves the first cap in force.
    _interstitialShown = true;
}

void Ads::OnInterstitialClosed() {
    if (SoundManager* sound = SoundManager::Instance()) sound->Resume();
    LoadInterstitial();
    // The cap runs from closing, not opening, so time spent in the ad does not count towards it.
    // It is set before FinishInterstitial so that a completion asking for another ad already meets
    // the new cap.
    _lastInterstitialShowTime = Now();
    FinishInterstitial();
}

void Ads::OnInterstitialShowFailed(const std::string& error) {
    Engine::Log::Warning("Interstitial failed to show: " + error);
    Analytics::LogInterstitialFailed();
    // _lastInterstitialShowTime is untouched, so a failed show does not make the player's next ad
    // wait for a new cap.
    FinishInterstitial();
}

void Ads::OnInterstitialLoadFailed(const std::string& error) {
    Engine::Log::Warning("Interstitial failed to load: " + error);
    LoadInterstitial();
}

}  // namespace Vexlore
