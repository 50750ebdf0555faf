#pragma once
#include <string>

#include "WebCanvas.h"
#include "apps/host/GameLoop.h"
#include "render/AppOptions.h"

// The game in a page: the shared GameLoop on the browser's animation frames, around the canvas,
// Web Audio and the data folder in the browser's storage. Interactive runs follow the page's
// clock; bench runs (?bench=N) step fixed frames and print the same timings as the window. The
// page hears where the game stands on the console ("game state: Running").
class WebApp {
public:
    explicit WebApp(Render::AppOptions options) : loop_(std::move(options)), canvas_(loop_.input()) {}
    // After the data folder is read back: the context, the game, then the frames.
    bool Start();
    const WebCanvas& canvas() const { return canvas_; }
    // The game state last reported on the console ("" before a level is there).
    const std::string& reportedState() const { return lastState_; }

private:
    static void Frame(void* self);
    static void OnVisibility(bool hidden, void* self);
    // The player quit: the frames stop and the page shows that the game is closed.
    void Close();
    void ReportState();

    GameLoop loop_;
    WebCanvas canvas_;
    double lastTime_ = 0;
    bool benchPrinted_ = false;
    bool closed_ = false;
    std::string lastState_;
};
