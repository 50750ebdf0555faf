#pragma once
#include <SDL.h>

#include <memory>

#include "AudioDevice.h"
#include "SdlInput.h"
#include "content/battle/BattleSim.h"
#include "render/AppOptions.h"
#include "render/PointerScript.h"
#include "render/Renderer.h"
#include "render/WindowPresence.h"

// The game in a window: SDL2 with an OpenGL ES 2 context. Interactive runs pace themselves to
// the game's target frame rate on the wall clock; screenshot and bench runs step fixed frames of
// game time, so the same arguments give the same picture.
class App {
public:
    explicit App(Render::AppOptions options) : options_(std::move(options)) {}
    ~App();
    // Exit code of the process.
    int Run();

private:
    bool OpenWindow();
    void UpdateSizes();
    // False when the window was closed.
    bool PumpEvents();
    void Step(float dt);
    void Draw();
    int RunInteractive();
    int RunFixed();

    Render::AppOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<Render::Renderer> renderer_;
    std::unique_ptr<Vexlore::Content::BattleSim> benchBattle_;  // --bench-units
    SdlInput input_;
    Render::WindowPresence presence_;
    AudioDevice audio_;
    int pixelW_ = 0, pixelH_ = 0;
};
