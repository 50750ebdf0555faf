#pragma once
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace Vexlore {

struct DataConfig;
struct SummoningRateCollection;
class Pool;
template <class TModel>
struct ModelByLevelConfigOf;

// The boot manager. Its first frame opens the Loading scene and runs the consent step; the first
// Call starts the services, and calls made before boot is done wait in a queue that runs, in
// order, on the frame the remote configuration holder is initialised. It also restarts the level
// on request and hands out the shared designer data attached to it.
class GameManager : public Singleton<GameManager> {
public:
    enum class State { None = 0, InitializingServices = 1, InitializingConfig = 2, Initialized = 3 };
    using UnitModelTable = ModelByLevelConfigOf<Engine::Ref<Engine::GameObject>>;

    // ---- designer data ----
    Engine::Ref<Engine::GameObject> notMoney;
    std::shared_ptr<const UnitModelTable> modelByLevelConfig;
    std::shared_ptr<Pool> pool;
    std::shared_ptr<const SummoningRateCollection> summoningRateCollection;
    std::shared_ptr<const Vexlore::DataConfig> DataConfig;

    // A level reload is under way; a second one waits for SetReadyReload.
    bool IsReplay = false;

    GameManager() = default;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Runs the callback now once boot is done, else queues it; the first call starts the services.
    static void Call(std::function<void()> callback);
    // Set once the service stack has answered that it can run. Safe from any thread.
    static bool ServicesReady();

    State state() const { return _state; }
    size_t QueuedCount() const { return _queue.size(); }

    void Start() override;
    void Update() override;

    void ReloadGame();
    void SetReadyReload() { IsReplay = false; }
    void LazyShowAoa();

private:
    void StartServices();

    State _state = State::None;
    std::deque<std::function<void()>> _queue;
};

const char* ToString(GameManager::State state);

}  // namespace Vexlore
