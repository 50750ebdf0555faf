#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/AdTypes.h"
#include "engine/platform/WebResponse.h"
#include "game/core/Singleton.h"

namespace Engine {
class AppOpenAd;
}

namespace Vexlore {

class LoadingUi;

enum class AppState { Foreground, Background };

const char* ToString(AppState state);

// Talks to the secondary ad network: an interstitial when the player comes back to the game,
// the banner reloaded when the connection returns (a check every 10 s), and the app-open ad
// that can close the Loading scene early.
class AppOpenAdController : public Singleton<AppOpenAdController> {
public:
    static constexpr float CheckTimeout = 10;
    static constexpr float CheckInterval = 10;
    static constexpr float ResumeDelay = 0.5f;
    static constexpr float ResumeShowDelay = 0.2f;

    std::string androidUnitId;
    std::string iosUnitId;
    std::shared_ptr<Engine::AppOpenAd> appOpenAd;
    bool isAoaOpening = false;
    bool loadAdComplete = false;
    Engine::Ref<LoadingUi> loadingUi;
    bool canAction = true;  // run the connectivity loop
    bool loadingResume = false;

    AppOpenAdController();
    AppOpenAdController(const AppOpenAdController&) = delete;
    AppOpenAdController& operator=(const AppOpenAdController&) = delete;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void LoadAOA();
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void ShowAppOpenAdWithDelay(LoadingUi* loading);
    void OnAppStateChanged(AppState state);
    void OnInternetConnectionChecked(bool connected);

    // The unit id of this platform.
    const std::string& UnitId() const { return androidUnitId; }
    // Reads the check's answer, logging what went wrong.
    static bool IsConnected(const Engine::WebResponse& response);
    // An interstitial, rewarded video or app-open ad is on screen or on its way.
    static bool FullScreenAdUp();

private:
    void RegisterEvents(Engine::AppOpenAd& ad);
};

}  // namespace Vexlore
