#include "GameLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "BenchBattle.h"
#include "content/Content.h"
#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/MrecView.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebRequest.h"
#include "game/battle/level/GameController.h"
#include "render/GameColumn.h"
#include "render/Gl.h"

using Clock = std::chrono::steady_clock;

GameLoop::GameLoop(Render::AppOptions options) : options_(std::move(options)) {}

GameLoop::~GameLoop() {
    Shutdown();
}

bool GameLoop::Start() {
    // Fixed-step runs give the same picture every time: nothing may wait on the wall clock, and the
    // internet check is the one answer that would.
    if (options_.fixedSteps()) Engine::WebRequest::UseGameClock(true);
    renderer_ = std::make_unique<Render::Renderer>();
    if (!renderer_->Init()) {
        std::fprintf(stderr, "vexlore: the renderer did not start (see the log above)\n");
        return false;
    }
    if (!options_.script.empty()) {
        script_ = Render::PointerScript::Load(options_.script);
        if (!script_.ok()) {
            std::fprintf(stderr, "vexlore: %s: %s\n", options_.script.c_str(), script_.error.c_str());
            return false;
        }
    }
    player_ = std::make_unique<Render::PointerScriptPlayer>(script_.events);
    if (options_.benchUnits > 0) {
        std::string error;
        benchBattle_ = StartBenchBattle(options_.benchUnits, error, options_.showcase);
        if (!benchBattle_) {
            std::fprintf(stderr, "vexlore: %s\n", error.c_str());
            return false;
        }
    } else {
        // Content::Boot installs the per-frame platform pump; the loop must not pump again.
        Vexlore::Content::Boot();
    }
    return true;
}

void GameLoop::Resize(int windowW, int windowH, int pixelW, int pixelH) {
    input_.SetSizes(windowW, windowH, pixelW, pixelH);
    // The game sees its portrait column only, whatever the window's shape.
    const Render::GameColumn column = Render::GameColumn::Fit(pixelWidth(), pixelHeight());
    Engine::Screen::SetResolution(column.width, column.height);
    // The ad views are sized in phone points; keep them a phone-like share of the screen.
    Engine::MrecView::SetPixelDensity(static_cast<float>(column.width) / 360.0f);
}

void GameLoop::Step(float dt) {
    // The platform services are pumped by the game's own end-of-frame system (Content::Boot).
    Engine::World::Current().Tick(dt);
}

void GameLoop::Draw() {
    renderer_->Render(Engine::World::Current(), pixelWidth(), pixelHeight());
}

void GameLoop::Frame(float dt) {
    Engine::World& world = Engine::World::Current();
    // In the background a phone stops the game; keep the picture.
    if (!world.isPaused()) Step(dt);
    if (!world.isQuitting()) Draw();
}

void GameLoop::FeedScript() {
    for (const Render::PointerEvent& e : player_->Due(time_)) {
        const Engine::Vec2 p(e.x, e.y);
        switch (e.kind) {
            case Render::PointerEvent::Kind::Down:
                input_.PointerDown(0, p);
                break;
            case Render::PointerEvent::Kind::Move:
                input_.PointerMove(0, p);
                break;
            case Render::PointerEvent::Kind::Up:
                input_.PointerUp(0, p);
                break;
            case Render::PointerEvent::Kind::Back:
                input_.Back();
                break;
        }
    }
}

void GameLoop::FixedStep() {
    FeedScript();
    Step(static_cast<float>(1.0 / options_.fps));
    time_ += 1.0 / options_.fps;
}

void GameLoop::BenchFrame() {
    FeedScript();
    const auto a = Clock::now();
    if (benchBattle_)
        benchBattle_->Step();  // one fixed step, as the battle benchmark
    else
        Step(static_cast<float>(1.0 / options_.fps));
    const auto b = Clock::now();
    Draw();
    glFinish();  // count the drawing itself, not just handing it over
    const auto c = Clock::now();
    update_.push_back(std::chrono::duration<double, std::milli>(b - a).count());
    draw_.push_back(std::chrono::duration<double, std::milli>(c - b).count());
    calls_.push_back(renderer_->lastDrawCalls());
    time_ += 1.0 / options_.fps;
}

bool GameLoop::BenchDone() const {
    return static_cast<int>(update_.size()) >= options_.benchFrames || Engine::World::Current().isQuitting();
}

void GameLoop::PrintBench() const {
    const Render::TimeSummary u = Render::Summarise(update_), d = Render::Summarise(draw_),
                              n = Render::Summarise(calls_);
    std::printf("frames %zu at %dx%d", update_.size(), pixelWidth(), pixelHeight());
    if (Vexlore::GameController* battle = benchBattle_ ? benchBattle_->battle() : nullptr)
        std::printf(", %zu allies and %zu enemies left", battle->listPlayer.size(), battle->listEnemy.size());
    std::printf("\n");
    std::printf("update: median %.3f ms, worst %.3f ms\n", u.median, u.worst);
    std::printf("draw:   median %.3f ms, worst %.3f ms\n", d.median, d.worst);
    std::printf("draw calls per frame: median %.0f, worst %.0f\n", n.median, n.worst);
    std::fflush(stdout);
}

void GameLoop::PrintState() const {
    // Where the game stands, so a scripted run can be checked for having started the level.
    if (Vexlore::GameController* battle = Vexlore::GameController::Instance())
        std::printf("game state: %s\n", Vexlore::ToString(battle->currentState()).c_str());
}

void GameLoop::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    Engine::World& world = Engine::World::Current();
    if (!world.isQuitting()) world.Quit();  // behaviours hear the quit; the profile saves
    Engine::Platform::Shutdown();
}
