/*
 * Drives boot as a state machine. Call moves None to InitializingServices, and Update polls from
 * there: the services' flag leads to InitializingConfig, and an initialised Config leads to
 * Initialized, where the queued callbacks run. Start opens Loading and begins the consent step,
 * whose completion is itself a Call and so sets the services going. Level reload and the delayed
 * ad run beside this path as routines.
 */
#include "game/core/boot/GameManager.h"

#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Consent.h"
#include "engine/platform/GameAnalytics.h"
#include "engine/platform/SocialNetwork.h"
#include "engine/tween/Tweens.h"
#include "game/core/boot/Config.h"
#include "game/core/boot/ConsentWrapper.h"
#include "game/core/boot/ExperimentManager.h"
#include "game/core/boot/LoadingUi.h"
#include "game/core/boot/ShellLinks.h"
#include "game/core/navigation/SceneManager.h"

namespace Vexlore {

namespace {
constexpr int kTargetFrameRate = 60;
constexpr float kReloadDelay = 0.5f;

// The service stack answers from elsewhere; the flag outlives the run so a late answer is harmless.
struct ServicesFlag {
    std::shared_ptr<std::atomic<bool>> ready = std::make_shared<std::atomic<bool>>(false);
};
std::shared_ptr<std::atomic<bool>> ReadyFlag() {
    return Engine::World::Current().Extension<ServicesFlag>().ready;
}
}  // namespace

const char* ToString(GameManager::State state) {
    switch (state) {
        case GameManager::State::None:
            return "None";
        case GameManager::State::InitializingServices:
            return "InitializingServices";
        case GameManager::State::InitializingConfig:
            return "InitializingConfig";
        case GameManager::State::Initialized:
            return "Initialized";
    }
    return "Unknown";
}

bool GameManager::ServicesReady() {
    return ReadyFlag()->load();
}

// In None the services start before the callback joins the queue. Without an instance the callback
// is dropped. An empty callback still starts the services but is not stored, so Update can call
// the queue's entries unchecked.
void GameManager::Call(std::function<void()> callback) {
    GameManager* gm = Instance();
    if (!gm) return;
    switch (gm->_state) {
        case State::InitializingServices:
        case State::InitializingConfig:
            if (callback) gm->_queue.push_back(std::move(callback));
            break;
        case State::Initialized:
            if (callback) callback();
            break;
        case State::None:
            gm->StartServices();
            if (callback) gm->_queue.push_back(std::move(callback));
            break;
        default:
            throw std::out_of_range("GameManager state " + std::to_string(static_cast<int>(gm->_state)));
    }
}

void GameManager::StartServices() {
    _state = State::InitializingServices;
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    try {
        Engine::GameAnalytics::Initialize();
        Engine::SocialNetwork::Init();
        // Looked up here and captured by value, so the answer needs neither the current World nor
        // this object when it arrives.
        std::shared_ptr<std::atomic<bool>> flag = ReadyFlag();
        Engine::Analytics::CheckAndFixDependenciesAsync([flag](bool available) {
            if (!available) {
                Engine::Log::Error("Could not resolve all analytics dependencies");
                return;
            }
            Engine::Analytics::SetCollectionEnabled(true);
            // A declined consent still starts the services, without the player's data.
            Engine::Analytics::SetPersonalisedAds(Engine::Consent::PersonalisedAds());
            // Stored last, so Update sees the services as ready only once collection and the ads
            // setting have been applied.
            flag->store(true);
        });
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Service start-up failed: ") + e.what());
    }
}

void GameManager::Start() {
    SceneManager::OpenScene(SceneID::Loading);
    // The player's group is drawn (and reported) once a run, at boot.
    ExperimentManager::Instance();
    // A filled queue means an earlier Call has already started the services, so the consent step,
    // which exists here to trigger that start, is skipped.
    if (_state == State::Initialized || !_queue.empty()) return;
    ConsentWrapper* consent = GetComponent<ConsentWrapper>();
    if (!consent) consent = gameObject()->AddComponent<ConsentWrapper>();
    consent->Begin(
        [] {
            GameManager::Call([] {
                // Once the Loading scene has run its course, opening it again would replay it
                // over the game.
                if (!LoadingUi::Completed()) SceneManager::OpenScene(SceneID::Loading);
            });
        },
        [] { Engine::Time::SetTimeScale(0); }, [] { Engine::Time::SetTimeScale(1); });
}

// Takes at most one step per call: even when the services and the configuration are both ready,
// Initialized comes one Update after InitializingConfig.
void GameManager::Update() {
    switch (_state) {
        case State::InitializingServices:
            if (ServicesReady()) {
                _state = State::InitializingConfig;
                Config::Init();
            }
            break;
        case State::InitializingConfig:
            if (Config::Initialized()) {
                // Set before the queue runs, so a Call made inside a callback runs on the spot,
                // ahead of those still waiting, instead of joining a queue that is no longer
                // polled.
                _state = State::Initialized;
                SetEnabled(false);
                // The loop walks a local copy of the queue, so nothing a callback does to the
                // member can disturb the iteration.
                auto queue = std::move(_queue);
                _queue.clear();
                for (auto& callback : queue) callback();
            }
            break;
        default:
            break;
    }
}

// IsReplay stays true after the routine ends and is lowered through SetReadyReload; until then
// further requests return at once. The units go back to their pool straight away, half a second
// before the scene that holds them reloads.
void GameManager::ReloadGame() {
    if (IsReplay) return;
    IsReplay = true;
    if (auto& returnUnits = ShellLinks::Get().returnLevelUnits) returnUnits();
    // Real time: the reload also comes while the game clock stands still.
    StartRoutine([]() -> Engine::Routine {
        co_await Engine::SecondsRealtime(kReloadDelay);
        // Tweens stop before the scenes close, so none is left driving objects that are going
        // away.
        Engine::Tweens::KillAll();
        SceneManager::CloseScene(SceneID::WinUI);
        SceneManager::CloseScene(SceneID::HomeUI);
        SceneManager::CloseScene(SceneID::GlobalUI);
        SceneManager::ReloadScene(SceneID::Gameplay);
    });
}

void GameManager::LazyShowAoa() {
    StartRoutine([]() -> Engine::Routine {
        // The link is looked up again on each check, so one installed later is still picked up;
        // until then a missing link counts as not ready.
        co_await Engine::Until([] {
            auto& ready = ShellLinks::Get().adsInitialized;
            return ready && ready();
        });
        if (auto& show = ShellLinks::Get().showInterstitial) show("Aoa", {});
    });
}

}  // namespace Vexlore
