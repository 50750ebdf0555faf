#pragma once
#include <string>
#include <vector>

namespace Engine {

struct CommandLine {
    std::vector<std::string> rest;  // the arguments the platform did not take, program name excluded
    std::string error;              // a flag without its value; empty when all is well
};

// The platform services as one piece: the frame loop pumps them, apps start and stop them.
class Platform {
public:
    // Once per frame, on the main thread, with the frame's unscaled time. It delivers finished web
    // requests, runs work posted from other threads and the stand-ins' answers that came due, lets
    // the ad and consent placeholders and toasts count their time, and writes the preference store
    // when this frame changed it.
    static void Update(float unscaledDt);

    // Takes `--data-dir DIR` and `--assets DIR` (also as --flag=DIR) out of the arguments.
    static CommandLine ParseCommandLine(int argc, const char* const* argv);
    static CommandLine ParseCommandLine(const std::vector<std::string>& args);

    // Writes the preference store and stops web requests; apps call it on the way out.
    static void Shutdown();
    // Drops every service's state and every pending answer, without saving; the folder overrides
    // stay. Tests call it between cases.
    static void Reset();
};

}  // namespace Engine
