#pragma once
#include <memory>
#include <string>
#include <vector>

#include "WindowInput.h"
#include "content/battle/BattleSim.h"
#include "render/AppOptions.h"
#include "render/PointerScript.h"
#include "render/Renderer.h"

// The frame loop the window and the browser page share: the game's boot (or a bench battle),
// the sizes the engine and the ad views see, the pointer feed, fixed steps with a pointer script,
// bench timings, and drawing. The platform layer around it opens the GL context, turns its own
// events into WindowInput calls and presents the frames; it calls in here once per frame.
class GameLoop {
public:
    explicit GameLoop(Render::AppOptions options);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    const Render::AppOptions& options() const { return options_; }
    WindowInput& input() { return input_; }

    // With a current GLES2 / WebGL 1 context: the renderer, the pointer script, then the game as it
    // boots (or the bench battle of --bench-units). False, with a message on stderr, when one fails.
    bool Start();
    // The window in its own units and its drawable pixels; once a frame.
    void Resize(int windowW, int windowH, int pixelW, int pixelH);
    int pixelWidth() const { return input_.pixelWidth(); }
    int pixelHeight() const { return input_.pixelHeight(); }

    // An interactive frame of `dt` seconds of wall time: a paused game keeps its picture.
    void Frame(float dt);
    // A fixed step of game time (1 / --fps) with the pointer script's events that came due.
    void FixedStep();
    // A fixed step measured: the update and the drawing (finished, not just handed over).
    void BenchFrame();
    bool BenchDone() const;
    // "frames N at WxH", then the update and draw medians and worsts and the draw calls.
    void PrintBench() const;
    // "game state: Running" and the like, when a battle exists.
    void PrintState() const;
    double gameTime() const { return time_; }

    void Step(float dt);
    void Draw();
    // The game hears the quit (the profile saves), then the platform services stop.
    void Shutdown();
    // Drops the renderer's GL objects; the platform layer calls it before closing the context.
    void ReleaseRenderer() { renderer_.reset(); }
    Render::Renderer& renderer() { return *renderer_; }

private:
    void FeedScript();

    Render::AppOptions options_;
    WindowInput input_;
    std::unique_ptr<Render::Renderer> renderer_;
    std::unique_ptr<Vexlore::Content::BattleSim> benchBattle_;  // --bench-units
    Render::PointerScript script_;
    std::unique_ptr<Render::PointerScriptPlayer> player_;
    double time_ = 0;
    std::vector<double> update_, draw_, calls_;
    bool shutDown_ = false;
};
