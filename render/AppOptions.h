#pragma once
#include <string>
#include <vector>

namespace Render {

// The windowed game's own command line (after the platform took --data-dir and --assets):
//   --screenshot FILE   draw off-screen, write FILE (PNG) and exit
//   --after SECONDS     game time to run before the screenshot (default 3)
//   --script FILE       pointer events to replay (see PointerScript)
//   --bench-frames N    run N frames and print update and draw times
//   --bench-units U     with --bench-frames: a battle of U units instead of the game's boot
//   --size WxH          window size in pixels (default 540x960, portrait)
//   --fps N             frame rate of the fixed steps in screenshot and bench runs (default 60)
//   --showcase          with --bench-units: ten kinds a side and a boss, the camera close (pictures)
//   --pictures FILE     with --screenshot: also write the picture atlas (every card, talent and
//                       icon picture) to FILE (PNG)
struct AppOptions {
    std::string screenshot;
    std::string pictures;
    double after = 3;
    std::string script;
    int benchFrames = 0;
    int benchUnits = 0;  // 0: the bench runs the game as it boots
    bool showcase = false;
    int width = 540, height = 960;
    int fps = 60;
    std::string error;  // set when the arguments do not parse; the app prints it and usage

    // Fixed-step runs: deterministic game time instead of the wall clock.
    bool fixedSteps() const { return !screenshot.empty() || benchFrames > 0; }
    static AppOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

// Median and worst of a list of durations (milliseconds).
struct TimeSummary {
    double median = 0, worst = 0;
};
TimeSummary Summarise(std::vector<double> samples);

}  // namespace Render
