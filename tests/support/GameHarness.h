#pragma once
// The game, headless, for tests: a fresh engine world, its own temporary data folder (settings,
// preferences, save file, analytics lines), the content booted as the app boots it, and frames
// advanced with a fixed step. Later layers drive it with the pointer and read widgets, screens,
// the profile, the log and the analytics events.
//
//   Vexlore::Testing::GameHarness game;            // boots at once
//   ASSERT_TRUE(game.BootToGameplay());            // Loading has run, Gameplay is open
//   game.Tap(game.ScreenCenterOf("PlayButton"));
//   EXPECT_EQ(Vexlore::Profile::Level(), 2);
//
// Services answer themselves (consent accepted, ads watched after autoAnswerSeconds) unless the
// options say otherwise. The internet check fails at once unless `internet` starts a local
// server that answers it. Web answers are waited for (briefly, in real time) before each frame,
// so runs are repeatable.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/platform/EventLog.h"
#include "game/core/SceneID.h"
#include "tests/support/ScratchFolder.h"

namespace Engine {
class World;
class WorldScope;
}  // namespace Engine

namespace Vexlore {
class SceneManager;
}

namespace Vexlore::Testing {

class TestHttpServer;

struct HarnessOptions {
    float frameSeconds = 1.f / 60.f;
    bool boot = true;       // Content::Boot when the harness is made
    bool internet = false;  // the internet check succeeds (a local server answers it)
    std::string consentAnswer = "accept";
    bool servicesAvailable = true;
    float autoAnswerSeconds = 0.5f;  // ads answer themselves after this long (below 0: never)
    std::string adAutoAnswer = "watch";
    float serviceDelaySeconds = 0.05f;
    unsigned seed = 1;
    // remote_config.json in the data folder, when an object.
    nlohmann::json remoteValues;
    // More settings.json keys, merged over the ones above.
    nlohmann::json settings = nlohmann::json::object();
    // Only the shell's own screens (minimal roots for Gameplay and the UI scenes), not the content
    // packs: for tests of the shell and the services that need no level.
    bool shellOnly = false;
    // Runs after the scene table is filled and before the boot: replace or extend screens here.
    std::function<void()> beforeBoot;
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Registers the scenes and boots (done by the constructor unless options.boot is false).
    void Boot();
    // The next run of the game on the same data folder: the world is thrown away without
    // lifecycle calls (as if the app was killed) and the game boots again.
    void Restart();

    // ---- time ----
    void Frame();
    void Frames(int count);
    // Frames for this much game time (rounded up to whole frames).
    void Seconds(float seconds);
    // Frames until the condition holds; false when it did not within maxSeconds.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 30);
    // Until Loading has closed and Gameplay is open and nothing is queued.
    bool BootToGameplay(float maxSeconds = 30);
    float frameSeconds() const { return options_.frameSeconds; }

    // ---- pointer and keys (each feeds its event and runs one frame) ----
    void Press(Engine::Vec2 screen, int pointer = 0);
    void MoveTo(Engine::Vec2 screen, int pointer = 0);
    void Release(int pointer = 0);
    void Tap(Engine::Vec2 screen, int pointer = 0);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int steps = 5, int pointer = 0);
    void Back();
    // Taps the middle of the named widget; false when there is none active.
    bool TapWidget(const std::string& name);

    // ---- reading ----
    // First object of that name in the loaded scenes (search order).
    Engine::GameObject* Find(const std::string& name, bool includeInactive = false) const;
    template <class T>
    T* FindComponent(const std::string& objectName, bool includeInactive = false) const;
    // The text of the named Text widget; empty when there is none.
    std::string TextOf(const std::string& name) const;
    // The middle of the named widget in screen pixels.
    Engine::Vec2 ScreenCenterOf(const std::string& name) const;
    // Open and shown by the scene manager.
    bool IsOpen(SceneID id) const;
    // The scene manager of the GameManager scene, or null before it is built. Reading a manager's
    // Instance before the first frame would make a second one: use this to look.
    SceneManager* Screens() const;
    // Real seconds since the run started (the game's pacing clock).
    float Now() const;

    // Every log line of the run (none is printed).
    const Engine::LogCapture& Log() const { return *log_; }
    void ClearLog() { log_->Clear(); }
    std::vector<Engine::EventRecord> Events(const std::string& service, const std::string& name) const;
    // Names of every event of a service, in order.
    std::vector<std::string> EventNames(const std::string& service) const;

    const std::filesystem::path& DataFolder() const { return folder_.Path(); }
    Engine::World& World() const;
    const HarnessOptions& options() const { return options_; }

private:
    void WriteFiles();
    void NewWorld();
    void SettleWeb();

    HarnessOptions options_;
    ScratchFolder folder_{"game"};
    std::string previousDataOverride_;
    std::unique_ptr<TestHttpServer> server_;
    std::unique_ptr<Engine::LogCapture> log_;
    std::unique_ptr<Engine::WorldScope> world_;
    std::map<int, Engine::Vec2> pointers_;
};

template <class T>
T* GameHarness::FindComponent(const std::string& objectName, bool includeInactive) const {
    Engine::GameObject* go = Find(objectName, includeInactive);
    return go ? go->template GetComponent<T>() : nullptr;
}

}  // namespace Vexlore::Testing
