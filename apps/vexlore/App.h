#pragma once
#include <SDL.h>

#include "AudioDevice.h"
#include "SdlInput.h"
#include "apps/host/GameLoop.h"
#include "render/AppOptions.h"
#include "render/WindowPresence.h"

// The game in a window: SDL2 with an OpenGL ES 2 context around the shared GameLoop. Interactive
// runs pace themselves to the game's target frame rate on the wall clock; screenshot and bench
// runs step fixed frames of game time, so the same arguments give the same picture.
class App {
public:
    explicit App(Render::AppOptions options) : loop_(std::move(options)), input_(loop_.input()) {}
    ~App();
    // Exit code of the process.
    int Run();

private:
    bool OpenWindow();
    void UpdateSizes();
    // False when the window was closed.
    bool PumpEvents();
    int RunInteractive();
    int RunFixed();

    GameLoop loop_;
    SdlInput input_;
    Render::WindowPresence presence_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    AudioDevice audio_;
};
