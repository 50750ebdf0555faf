// The rewarded-video flow: one request at a time, exactly one result for each.
#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Routine.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/Device.h"
#include "game/core/boot/Config.h"
#include "game/core/navigation/SceneManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/services/AttributionEvents.h"

namespace Vexlore {

namespace {
constexpr float kLoadingShieldOpacity = 0.7f;
// Seconds that isRewardShowing stays set after a rewarded video has closed.
constexpr float kRewardShowingHold = 2.f;

}  // namespace

bool Ads::Valid() {
    Ads* ads = Instance();
    return ads && ads->_state == State::Initialized;
}

bool Ads::RewardedVideoReady() {
    if (!Valid()) return false;
    try {
        return Engine::AdMediation::IsRewardedVideoAvailable();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Rewarded video availability unknown: ") + e.what());
        // An error counts as no video, so the request is answered NotReady and does not throw at
        // the caller.
        return false;
    }
}

void Ads::AnswerRewarded(RewardedVideoState state) {
    // Pending is cleared and the callback taken out before it is called, so the callback may
    // request the next video at once. A later event for the same video finds an empty callback,
    // which keeps it to one result.
    _rewardedPending = false;
    auto callback = std::move(_rewardedVideoCallback);
    _rewardedVideoCallback = nullptr;
    if (callback) callback(state);
}

void Ads::ShowNoVideoToast() {
    ShowMessage(Engine::Device::NetworkReachable() ? "No video available at the moment. Try again later"
                                                   : "No internet connection. Try again");
}

void Ads::ShowRewardedVideo(const std::string& place, RewardedCallback callback) {
    Ads* ads = Instance();
    if (!ads) {
        // With no Ads object the caller still gets its one result, though without a toast.
        if (callback) callback(RewardedVideoState::NotReady);
        return;
    }
    ads->RequestRewardedVideo(place, std::move(callback));
}

void Ads::RequestRewardedVideo(const std::string& place, RewardedCallback callback) {
    // Checked before anything is stored, so a second tap cannot replace the place or callback of
    // the running request. The second caller is told Closed, which earns nothing.
    if (_rewardedPending) {
        // The pending request keeps its own placement and gets its own result later.
        if (callback) callback(RewardedVideoState::Closed);
        return;
    }
    _rewardedVideoPlace = place;
    if (!RewardedVideoReady()) {
        Analytics::LogRewardedFailed(place);
        if (callback) callback(RewardedVideoState::NotReady);
        ShowNoVideoToast();
        return;
    }
    Analytics::LogRewardedClicked(place);
    AttributionEvents::RewardedRequested();
    AttributionEvents::TokenRewardedRequested();
    // Without this reset, a Watched left by the previous video would reward this one even if it
    // was closed early.
    _rewardedVideoState = RewardedVideoState::Closed;
    _rewardedVideoCallback = std::move(callback);
    _rewardedPending = true;
    // The shield covers the wait for the video. Each way out has to take it down again:
    // OnRewardedOpened, OnRewardedClosed, OnRewardedShowFailed and the exception branch below do
    // so.
    SceneManager::ShowLoading(true, kLoadingShieldOpacity);
    try {
        Engine::AdMediation::ShowRewardedVideo(place);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Rewarded video not shown: ") + e.what());
        SceneManager::HideLoading();
        // Answered here because no closing event can be relied on after an exception, and a
        // request left pending would turn away later ones.
        AnswerRewarded(RewardedVideoState::Failed);
        return;
    }
    if (Config* config = Config::Instance()) config->isRewardShowing = true;
}

void Ads::OnRewardedOpened() {
    Analytics::LogRewardedShown(_rewardedVideoPlace);
    AttributionEvents::RewardedDisplayed();
    AttributionEvents::TokenRewardedShown();
    if (Config* config = Config::Instance()) config->isRewardShowing = true;
    SceneManager::HideLoading();
    if (SoundManager* sound = SoundManager::Instance()) sound->Pause();
}

void Ads::OnRewardedWatched() {
    // Only notes that the reward is earned; the callback waits for OnRewardedClosed. A video
    // watched to the end gives Watched and then closes with Watched, while one closed early still
    // holds Closed from the request.
    _rewardedVideoState = RewardedVideoState::Watched;
}

void Ads::OnRewardedClosed() {
    if (_rewardedVideoState == RewardedVideoState::Watched) {
        // Only a watched video starts the cap that holds back interstitials; one closed early
        // leaves the pacing as it was.
        _lastRewardedVideoShowTime = Now();
        Analytics::LogRewardedWatched(_rewardedVideoPlace);
        AttributionEvents::TokenRewardedWatched();
    }
    SceneManager::HideLoading();
    if (SoundManager* sound = SoundManager::Instance()) sound->Resume();
    // Comes after the shield is down and the sound is back, so the callback can open screens or
    // start sounds in the normal state of the game.
    AnswerRewarded(_rewardedVideoState);
    StartRoutine([]() -> Engine::Routine {
        co_await Engine::SecondsRealtime(kRewardShowingHold);
        // Looked up again after the wait, since the Config found before it may be gone by then.
        if (Config* config = Config::Instance()) config->isRewardShowing = false;
    });
}

void Ads::OnRewardedShowFailed(const std::string& error) {
    Engine::Log::Warning("Rewarded video failed to show: " + error);
    Analytics::LogRewardedFailed(_rewardedVideoPlace);
    ShowNoVideoToast();
    SceneManager::HideLoading();
    // Failed earns no reward, and it frees the request so that the player can try again.
    AnswerRewarded(RewardedVideoState::Failed);
    ShowMessage("Video failed to show. Please retry");
    ShowMessage("Video failed to show. Please retry");
}

void Ads::OnRewardedClicked() {
    if (Config* config = Config::Instance()) config->isRewardShowing = true;
}

}  // namespace Vexlore
