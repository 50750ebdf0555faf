/*
 * Parses the command line in two passes, the platform's first, then the app's options from what is
 * left, and runs App with the result; a parse error exits with 2.
 */
#include <cstdio>

#include "App.h"
#include "engine/base/Memory.h"
#include "engine/platform/Platform.h"

int main(int argc, char** argv) {
    Engine::UseLargePages(argv);
    const Engine::CommandLine cl = Engine::Platform::ParseCommandLine(argc, argv);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "vexlore: %s\n%s", cl.error.c_str(), Render::AppOptions::Usage());
        return 2;
    }
    // Looked for before the app's options are parsed, so help wins over a bad option.
    for (const auto& a : cl.rest)
        if (a == "--help" || a == "-h") {
            std::printf("%s", Render::AppOptions::Usage());
            return 0;
        }
    Render::AppOptions options = Render::AppOptions::Parse(cl.rest);
    if (!options.error.empty()) {
        std::fprintf(stderr, "vexlore: %s\n%s", options.error.c_str(), Render::AppOptions::Usage());
        return 2;
    }
    App app(std::move(options));
    return app.Run();
}
