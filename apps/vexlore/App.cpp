#include "App.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchBattle.h"
#include "Boot.h"
#include "engine/base/Log.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/MrecView.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebRequest.h"
#include "game/battle/GameController.h"
#include "render/GameColumn.h"
#include "render/RenderTarget.h"

using Clock = std::chrono::steady_clock;

namespace {
std::optional<Render::WindowChange> WindowChangeOf(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Render::WindowChange::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Render::WindowChange::FocusGained;
        case SDL_WINDOWEVENT_MINIMIZED:
            return Render::WindowChange::Minimised;
        case SDL_WINDOWEVENT_RESTORED:
            return Render::WindowChange::Restored;
        case SDL_WINDOWEVENT_HIDDEN:
            return Render::WindowChange::Hidden;
        case SDL_WINDOWEVENT_SHOWN:
            return Render::WindowChange::Shown;
        default:
            return std::nullopt;
    }
}
}  // namespace

App::~App() {
    renderer_.reset();  // GL objects go before their context
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool App::OpenWindow() {
    // Fingers are fingers: no mouse events made up from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "vexlore: cannot start SDL video: %s\n", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fixedSteps() && !options_.screenshot.empty()) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow("Vexlore", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, flags);
    if (!window_) {
        std::fprintf(stderr, "vexlore: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::fprintf(stderr, "vexlore: no OpenGL ES 2 context: %s\n", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    renderer_ = std::make_unique<Render::Renderer>();
    if (!renderer_->Init()) {
        std::fprintf(stderr, "vexlore: the renderer did not start (see the log above)\n");
        return false;
    }
    return true;
}

void App::UpdateSizes() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &pixelW_, &pixelH_);
    if (options_.fixedSteps()) {
        // Off-screen runs draw at the size asked for, whatever the window manager did.
        pixelW_ = ww = options_.width;
        pixelH_ = wh = options_.height;
    }
    input_.SetSizes(ww, wh, pixelW_, pixelH_);
    // The game sees its portrait column only, whatever the window's shape.
    const Render::GameColumn column = Render::GameColumn::Fit(pixelW_, pixelH_);
    Engine::Screen::SetResolution(column.width, column.height);
    // The ad views are sized in phone points; keep them a phone-like share of the screen.
    Engine::MrecView::SetPixelDensity(static_cast<float>(column.width) / 360.0f);
}

bool App::PumpEvents() {
    Engine::World& world = Engine::World::Current();
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && !options_.fixedSteps()) {
            if (auto change = WindowChangeOf(e.window.event))
                if (auto background = presence_.Apply(*change)) {
                    Engine::Log::Info(*background ? "Window in the background: game paused"
                                                  : "Window in front again: game resumed");
                    world.SetPaused(*background);
                }
        }
        if (!options_.fixedSteps()) input_.Handle(e);
    }
    return open;
}

void App::Step(float dt) {
    // The platform services are pumped by the game's own end-of-frame system (Content::Boot).
    Engine::World::Current().Tick(dt);
}

void App::Draw() {
    renderer_->Render(Engine::World::Current(), pixelW_, pixelH_);
}

int App::Run() {
    // Fixed-step runs give the same picture every time: nothing may wait on the wall clock, and the
    // internet check is the one answer that would.
    if (options_.fixedSteps()) Engine::WebRequest::UseGameClock(true);
    if (!OpenWindow()) return 1;
    UpdateSizes();
    if (options_.benchUnits > 0) {
        std::string error;
        benchBattle_ = StartBenchBattle(options_.benchUnits, error, options_.showcase);
        if (!benchBattle_) {
            std::fprintf(stderr, "vexlore: %s\n", error.c_str());
            return 1;
        }
    } else {
        BootGame();
    }
    const int code = options_.fixedSteps() ? RunFixed() : RunInteractive();
    Engine::World& world = Engine::World::Current();
    if (!world.isQuitting()) world.Quit();  // behaviours hear the quit; the profile saves
    Engine::Platform::Shutdown();
    return code;
}

int App::RunInteractive() {
    audio_.Open();  // without a device it says so once and the game plays on silent
    SDL_GL_SetSwapInterval(1);
    Engine::World& world = Engine::World::Current();
    auto last = Clock::now();
    while (PumpEvents() && !world.isQuitting()) {
        UpdateSizes();
        const auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (world.isPaused()) {
            // In the background a phone stops the game; keep the picture and wait.
            Draw();
            SDL_GL_SwapWindow(window_);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            last = Clock::now();
            continue;
        }
        Step(dt);
        if (world.isQuitting()) break;
        Draw();
        SDL_GL_SwapWindow(window_);
        // Swap waits for the display when it can; pace by hand to the game's target otherwise.
        const int fps = Engine::Time::targetFrameRate() > 0 ? Engine::Time::targetFrameRate() : 60;
        const auto frameEnd =
            now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
    }
    audio_.Close();
    return 0;
}

int App::RunFixed() {
    Render::PointerScript script;
    if (!options_.script.empty()) {
        script = Render::PointerScript::Load(options_.script);
        if (!script.ok()) {
            std::fprintf(stderr, "vexlore: %s: %s\n", options_.script.c_str(), script.error.c_str());
            return 2;
        }
    }
    Render::PointerScriptPlayer player(script.events);
    Render::RenderTarget target;
    if (!target.Create(pixelW_, pixelH_)) return 1;
    target.Bind();

    const double dt = 1.0 / options_.fps;
    double t = 0;
    auto feed = [&] {
        for (const Render::PointerEvent& e : player.Due(t)) {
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
    };
    Engine::World& world = Engine::World::Current();

    if (options_.benchFrames > 0) {
        std::vector<double> update, draw, calls;
        for (int i = 0; i < options_.benchFrames && !world.isQuitting(); ++i) {
            PumpEvents();
            feed();
            const auto a = Clock::now();
            if (benchBattle_)
                benchBattle_->Step();  // one fixed step, as the battle benchmark
            else
                Step(static_cast<float>(dt));
            const auto b = Clock::now();
            Draw();
            glFinish();  // count the drawing itself, not just handing it over
            const auto c = Clock::now();
            update.push_back(std::chrono::duration<double, std::milli>(b - a).count());
            draw.push_back(std::chrono::duration<double, std::milli>(c - b).count());
            calls.push_back(renderer_->lastDrawCalls());
            t += dt;
        }
        const Render::TimeSummary u = Render::Summarise(update), d = Render::Summarise(draw),
                                  n = Render::Summarise(calls);
        std::printf("frames %zu at %dx%d", update.size(), pixelW_, pixelH_);
        if (Vexlore::GameController* battle = benchBattle_ ? benchBattle_->battle() : nullptr)
            std::printf(", %zu allies and %zu enemies left", battle->listPlayer.size(),
                        battle->listEnemy.size());
        std::printf("\n");
        std::printf("update: median %.3f ms, worst %.3f ms\n", u.median, u.worst);
        std::printf("draw:   median %.3f ms, worst %.3f ms\n", d.median, d.worst);
        std::printf("draw calls per frame: median %.0f, worst %.0f\n", n.median, n.worst);
    } else {
        // At least one frame, so the first scene is built even for --after 0.
        const long steps = std::max(1L, static_cast<long>(std::ceil(options_.after * options_.fps - 1e-9)));
        for (long i = 0; i < steps && !world.isQuitting(); ++i) {
            PumpEvents();
            feed();
            Step(static_cast<float>(dt));
            t += dt;
        }
    }
    // Where the game stands, so a scripted run can be checked for having started the level.
    if (Vexlore::GameController* battle = Vexlore::GameController::Instance())
        std::printf("game state: %s\n", Vexlore::ToString(battle->currentState()).c_str());
    if (options_.screenshot.empty()) return 0;
    Draw();
    const Render::FrameImage image = Render::RenderTarget::Read(pixelW_, pixelH_);
    if (!options_.pictures.empty() && !renderer_->pictures().Read().WritePng(options_.pictures))
        std::fprintf(stderr, "vexlore: cannot write %s\n", options_.pictures.c_str());
    Render::RenderTarget::BindDefault();
    if (!image.WritePng(options_.screenshot)) {
        std::fprintf(stderr, "vexlore: cannot write %s\n", options_.screenshot.c_str());
        return 1;
    }
    std::printf("wrote %s (%dx%d, %.2f s of game time)\n", options_.screenshot.c_str(), pixelW_, pixelH_, t);
    return 0;
}
