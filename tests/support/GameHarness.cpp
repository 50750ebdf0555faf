/*
 * Runs the whole game without a window for a test, on a private data folder and a fixed time step.
 * Construction writes the settings, makes a fresh engine world and boots the content; from then on
 * time moves only when a test asks for frames. Input helpers feed one event and then run a frame,
 * so the game has reacted by the time they return. The engine's platform state, random seed and
 * data folder override are global, so they are reset between worlds and put back at the end.
 */
#include "tests/support/GameHarness.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "content/Content.h"
#include "content/SceneTable.h"
#include "content/shell/ShellContent.h"
#include "engine/base/Random.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/navigation/SceneManager.h"
#include "tests/support/TestHttpServer.h"

namespace Vexlore::Testing {

namespace {
// Fails at once: no TLS in this build, so no network is touched.
constexpr const char* kOfflineUrl = "https://offline.invalid/generate_204";
constexpr auto kWebWait = std::chrono::milliseconds(500);
}  // namespace

// The order matters: the log capture comes first to catch everything after it, the server must
// exist before its address is written into the settings, and the folder override and files must be
// in place before anything boots.
GameHarness::GameHarness(HarnessOptions options)
    : options_(std::move(options)), previousDataOverride_(Engine::DataFolder::Override()) {
    log_ = std::make_unique<Engine::LogCapture>();
    if (options_.internet) server_ = std::make_unique<TestHttpServer>();
    Engine::DataFolder::SetOverride(folder_.Path().string());
    WriteFiles();
    NewWorld();
    if (options_.boot) Boot();
}

// The world goes first, while the platform, folder and server it may use still exist. The scratch
// folder is a member, so it is deleted only after this body has restored the previous override.
GameHarness::~GameHarness() {
    world_.reset();  // no lifecycle calls, as when the app is killed
    Engine::Platform::Reset();
    Engine::Random::Seed(1);
    Engine::DataFolder::SetOverride(previousDataOverride_);
    server_.reset();
    log_.reset();
}

void GameHarness::WriteFiles() {
    nlohmann::json settings = {
        {"internetCheckUrl", server_ ? server_->Url() : std::string(kOfflineUrl)},
        {"internetCheckTimeout", 2},
        {"consentAnswer", options_.consentAnswer},
        {"servicesAvailable", options_.servicesAvailable},
        {"autoAnswerSeconds", options_.autoAnswerSeconds},
        {"adAutoAnswer", options_.adAutoAnswer},
        {"serviceDelaySeconds", options_.serviceDelaySeconds},
        {"serviceDelayFrames", 1},
    };
    // The caller's keys win over the defaults. The merge is one level deep: a nested object
    // replaces the whole earlier value.
    if (options_.settings.is_object())
        for (auto& [key, value] : options_.settings.items()) settings[key] = value;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // boot.
    std::ofstream(folder_ / "settings.json") << settings.dump(2);
    if (options_.remoteValues.is_object())
        std::ofstream(folder_ / "remote_config.json") << options_.remoteValues.dump();
}

// The old world is destroyed before the platform reset and before its successor is made, so two
// never coexist. Reseeding makes a restarted run draw the same random sequence as the first.
void GameHarness::NewWorld() {
    world_.reset();
    Engine::Platform::Reset();
    Engine::Random::Seed(options_.seed);
    world_ = std::make_unique<Engine::WorldScope>();
}

void GameHarness::Boot() {
    Content::RegisterScenes();
    // The full table is registered first, then emptied, so only the shell's scenes remain for the
    // hook and the boot.
    if (options_.shellOnly) {
        Content::SceneTable::Clear();
        Content::RegisterShellScenes();
    }
    if (options_.beforeBoot) options_.beforeBoot();
    Content::Start();
}

// The files are not rewritten, so whatever the last run saved, and any change to the settings
// file, is what the next one reads.
void GameHarness::Restart() {
    NewWorld();
    Boot();
}

// ---- time ----

// Answers of web requests that are on their way are taken before the frame, so a frame sees the
// same answers on every run.
void GameHarness::SettleWeb() {
    if (Engine::WebRequest::InFlight() == 0) return;
    const auto until = std::chrono::steady_clock::now() + kWebWait;
    // The wait is bounded in real time: after 500 ms the frame goes ahead even if a request is
    // still unanswered.
    while (Engine::WebRequest::InFlight() > 0 && std::chrono::steady_clock::now() < until) {
        Engine::WebRequest::Pump();
        if (Engine::WebRequest::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void GameHarness::Frame() {
    SettleWeb();
    world_->world().Tick(options_.frameSeconds);
}

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void GameHarness::Seconds(float seconds) {
    // The small slack absorbs float error, so a quotient of 30.00001 gives 30 frames and not 31,
    // while 30.6 still gives 31.
    Frames(static_cast<int>(std::ceil(seconds / options_.frameSeconds - 1e-4f)));
}

// The condition is tested before each frame and once after the last, so one that already holds
// costs no frame, and a limit of zero still tests it once.
bool GameHarness::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    const int limit = static_cast<int>(std::ceil(maxSeconds / options_.frameSeconds));
    for (int i = 0; i < limit; ++i) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

SceneManager* GameHarness::Screens() const {
    return Engine::FindObjectOfType<SceneManager>();
}

bool GameHarness::BootToGameplay(float maxSeconds) {
    return RunUntil(
        [this] {
            // The manager is looked up afresh on each check because it does not exist in the first
            // frames.
            SceneManager* m = Screens();
            return m && IsOpen(SceneID::Gameplay) && !m->Held(SceneID::Loading) && !m->Busy() &&
                   m->QueuedCount() == 0;
        },
        maxSeconds);
}

float GameHarness::Now() const {
    return Engine::Time::realtimeSinceStartup();
}

// ---- pointer and keys ----

void GameHarness::Press(Engine::Vec2 screen, int pointer) {
    Engine::Input::FeedPointerDown(pointer, screen);
    pointers_[pointer] = screen;
    Frame();
}

void GameHarness::MoveTo(Engine::Vec2 screen, int pointer) {
    Engine::Input::FeedPointerMove(pointer, screen);
    pointers_[pointer] = screen;
    Frame();
}

void GameHarness::Release(int pointer) {
    // The pointer goes up where it was last pressed or moved, or at the origin if it was never
    // used.
    auto it = pointers_.find(pointer);
    Engine::Input::FeedPointerUp(pointer, it == pointers_.end() ? Engine::Vec2(0, 0) : it->second);
    Frame();
}

void GameHarness::Tap(Engine::Vec2 screen, int pointer) {
    Press(screen, pointer);
    Release(pointer);
}

// Takes steps + 2 frames. With five steps from x = 0 to 100 the moves land on 20, 40, 60, 80 and
// 100, so the release happens exactly at the end point.
void GameHarness::Drag(Engine::Vec2 from, Engine::Vec2 to, int steps, int pointer) {
    Press(from, pointer);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps), pointer);
    Release(pointer);
}

void GameHarness::Back() {
    Engine::Input::FeedBackKey();
    Frame();
}

// True means the tap was delivered, not that the widget reacted to it.
bool GameHarness::TapWidget(const std::string& name) {
    Engine::GameObject* go = Find(name);
    if (!go || !Engine::RectTransform::Of(*go)) return false;
    Tap(ScreenCenterOf(name));
    return true;
}

// ---- reading ----

Engine::GameObject* GameHarness::Find(const std::string& name, bool includeInactive) const {
    Engine::GameObject* found = nullptr;
    world_->world().ForEachSceneObject(includeInactive, [&](Engine::GameObject& go) {
        if (go.name == name) found = &go;
        // True asks for the next object, so the walk goes on only until the first match.
        return found == nullptr;
    });
    return found;
}

// A missing widget and an empty one read the same; use Find to tell them apart.
std::string GameHarness::TextOf(const std::string& name) const {
    auto* text = FindComponent<Engine::Text>(name);
    return text ? text->PlainText() : std::string();
}

Engine::Vec2 GameHarness::ScreenCenterOf(const std::string& name) const {
    Engine::GameObject* go = Find(name);
    Engine::RectTransform* rect = go ? Engine::RectTransform::Of(*go) : nullptr;
    // A missing widget gives the origin, which is also a valid screen point, so check that it
    // exists before tapping there.
    return rect ? rect->ScreenCenter() : Engine::Vec2(0, 0);
}

bool GameHarness::IsOpen(SceneID id) const {
    SceneManager* m = Screens();
    return m && m->IsVisible(id);
}

std::vector<Engine::EventRecord> GameHarness::Events(const std::string& service,
                                                     const std::string& name) const {
    return Engine::EventLog::Find(service, name);
}

std::vector<std::string> GameHarness::EventNames(const std::string& service) const {
    std::vector<std::string> names;
    for (const auto& r : Engine::EventLog::Records())
        if (r.service == service) names.push_back(r.name);
    return names;
}

Engine::World& GameHarness::World() const {
    return world_->world();
}

}  // namespace Vexlore::Testing
