/*
 * Runs the shared game loop inside an SDL window with an OpenGL ES 2 context. After the window and
 * sizes are set up, control takes one of two paths: interactive runs measure wall time and swap
 * each frame, fixed-step runs draw into a render target and end by a frame count or game time.
 * Window events reach the world as pauses, and other input goes through the input handler. The
 * context must exist before the loop starts, and the loop must give up its renderer before the
 * context goes.
 */
#include "App.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "render/RenderTarget.h"

using Clock = std::chrono::steady_clock;

namespace {
// Empty for events such as moves and resizes, which don't affect pausing; sizes are read afresh
// each frame by UpdateSizes instead.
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

// The handles are tested because OpenWindow can fail half-way, leaving a window without a context
// or neither. After a normal run this is the second Shutdown, as Run has already called it.
App::~App() {
    loop_.Shutdown();
    loop_.ReleaseRenderer();  // GL objects go before their context
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool App::OpenWindow() {
    const Render::AppOptions& options = loop_.options();
    // Fingers are fingers: no mouse events made up from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "vexlore: cannot start SDL video: %s\n", SDL_GetError());
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Only a fixed-step run that writes a screenshot hides its window; one without a screenshot
    // still shows it.
    if (options.fixedSteps() && !options.screenshot.empty()) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow("Vexlore", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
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
    return true;
}

// Passes on two sizes: the window's, in screen units, and the drawable's, in pixels. On a
// high-density display an 800x600 window may have 1600x1200 pixels.
void App::UpdateSizes() {
    const Render::AppOptions& options = loop_.options();
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    if (options.fixedSteps()) {
        // Off-screen runs draw at the size asked for, whatever the window manager did.
        pw = ww = options.width;
        ph = wh = options.height;
    }
    loop_.Resize(ww, wh, pw, ph);
}

bool App::PumpEvents() {
    Engine::World& world = Engine::World::Current();
    const bool fixed = loop_.options().fixedSteps();
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        // Only noted here, so the rest of the queue is still handled before the caller hears of
        // it.
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && !fixed) {
            // An empty answer from Apply leaves the pause as it is. Otherwise true means the
            // window went to the background, and the same value is used for SetPaused. Fixed-step
            // runs skip this, so losing focus can't stop them.
            if (auto change = WindowChangeOf(e.window.event))
                if (auto background = presence_.Apply(*change)) {
                    Engine::Log::Info(*background ? "Window in the background: game paused"
                                                  : "Window in front again: game resumed");
                    world.SetPaused(*background);
                }
        }
        if (!fixed) input_.Handle(e);
    }
    return open;
}

// Returns 1 when the window or the loop cannot start; the destructor then frees what was opened.
int App::Run() {
    if (!OpenWindow()) return 1;
    UpdateSizes();
    if (!loop_.Start()) return 1;
    const int code = loop_.options().fixedSteps() ? RunFixed() : RunInteractive();
    loop_.Shutdown();
    return code;
}

// Sound is opened only on this path, so fixed-step runs never touch the sound card.
int App::RunInteractive() {
    audio_.Open();  // without a device it says so once and the game plays on silent
    SDL_GL_SetSwapInterval(1);
    Engine::World& world = Engine::World::Current();
    auto last = Clock::now();
    while (PumpEvents() && !world.isQuitting()) {
        UpdateSizes();
        const auto now = Clock::now();
        // Measured from the start of the previous frame, so it includes that frame's swap and
        // sleep.
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // While paused the picture is still drawn, but the 50 ms sleep keeps it to 20 frames a
        // second at most. The clock is reset after the sleep so that this time is left out of the
        // next step.
        if (world.isPaused()) {
            loop_.Frame(dt);
            SDL_GL_SwapWindow(window_);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            last = Clock::now();
            continue;
        }
        loop_.Frame(dt);
        // The game may quit during the frame; that frame is then not shown.
        if (world.isQuitting()) break;
        SDL_GL_SwapWindow(window_);
        // Swap waits for the display when it can; pace by hand to the game's target otherwise.
        const int fps = Engine::Time::targetFrameRate() > 0 ? Engine::Time::targetFrameRate() : 60;
        // The deadline counts from the frame's start: at 60 fps it lies 16.7 ms later, and a swap
        // that already waited that long leaves nothing to sleep. A late frame isn't made up for,
        // since the next deadline starts from a new reading.
        const auto frameEnd =
            now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
    }
    audio_.Close();
    return 0;
}

int App::RunFixed() {
    const Render::AppOptions& options = loop_.options();
    Render::RenderTarget target;
    if (!target.Create(loop_.pixelWidth(), loop_.pixelHeight())) return 1;
    target.Bind();
    Engine::World& world = Engine::World::Current();
    if (options.benchFrames > 0) {
        // Closing the window (or SIGTERM, which SDL turns into a quit) ends the run early; the
        // frames so far are still summed up.
        while (!loop_.BenchDone() && !world.isQuitting()) {
            if (!PumpEvents()) break;
            loop_.BenchFrame();
        }
        loop_.PrintBench();
    } else {
        // At least one frame, so the first scene is built even for --after 0.
        const long steps = std::max(1L, static_cast<long>(std::ceil(options.after * options.fps - 1e-9)));
        // With after = 0.5 and fps = 60 this is 30 steps. The 1e-9 taken off above keeps a
        // rounding error, say 30.0000000001, from being rounded up to 31.
        for (long i = 0; i < steps && !world.isQuitting(); ++i) {
            PumpEvents();
            loop_.FixedStep();
        }
    }
    if (world.isQuitting()) {
        // The player quit the game (its "Quit the game?" said Yes): nothing is left to draw.
        std::printf("the game quit after %.2f s of game time\n", loop_.gameTime());
        return 0;
    }
    loop_.PrintState();
    if (options.screenshot.empty()) return 0;
    // Draw and Read come before BindDefault, while the target bound at the start is still meant to
    // be the one in use.
    loop_.Draw();
    const Render::FrameImage image = Render::RenderTarget::Read(loop_.pixelWidth(), loop_.pixelHeight());
    // A failure here is only reported; a failure to write the screenshot itself also makes the
    // exit code 1.
    if (!options.pictures.empty() && !loop_.renderer().pictures().Read().WritePng(options.pictures))
        std::fprintf(stderr, "vexlore: cannot write %s\n", options.pictures.c_str());
    Render::RenderTarget::BindDefault();
    if (!image.WritePng(options.screenshot)) {
        std::fprintf(stderr, "vexlore: cannot write %s\n", options.screenshot.c_str());
        return 1;
    }
    std::printf("wrote %s (%dx%d, %.2f s of game time)\n", options.screenshot.c_str(), loop_.pixelWidth(),
                loop_.pixelHeight(), loop_.gameTime());
    return 0;
}
