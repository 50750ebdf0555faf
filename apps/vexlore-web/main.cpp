#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "PageReport.h"
#include "WebApp.h"
#include "WebStorage.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"

namespace {
std::unique_ptr<WebApp> app;
Render::AppOptions options;

void StartGame() {
    app = std::make_unique<WebApp>(options);
    if (!app->Start()) std::printf("vexlore: the game did not start (see above)\n");
}
}  // namespace

// The page's test reads the profile through this.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vex_web_profile() {
    static std::string text;
    text = PageReport::Profile();
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* vex_web_overlay() {
    static std::string text;
    text = app ? PageReport(app->canvas()).Overlay() : "{}";
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* vex_web_level() {
    static std::string text;
    text = app ? PageReport(app->canvas()).Level(app->reportedState()) : "{}";
    return text.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* vex_web_buttons() {
    static std::string text;
    text = app ? PageReport(app->canvas()).Buttons() : "[]";
    return text.c_str();
}

// {"syncs":…,"pending":…}: syncs finished, and whether the folder has changes not yet written out
// (or a write on its way).
extern "C" EMSCRIPTEN_KEEPALIVE const char* vex_web_storage() {
    static std::string text;
    text = "{\"syncs\":" + std::to_string(WebStorage::syncsDone()) +
           ",\"pending\":" + (WebStorage::Pending() ? "true" : "false") + "}";
    return text.c_str();
}

// The page passes its address's options as arguments (see web/index.html): the window's own
// flags, e.g. --bench-frames 300 --bench-units 1000.
int main(int argc, char** argv) {
    const Engine::CommandLine cl = Engine::Platform::ParseCommandLine(argc, argv);
    options = Render::AppOptions::Parse(cl.rest);
    if (!cl.error.empty() || !options.error.empty()) {
        std::printf("vexlore: %s%s\n", cl.error.c_str(), options.error.c_str());
        return 2;
    }
    // The packed assets sit at /assets; the data folder is the browser's storage.
    Engine::AssetFolder::SetOverride("/assets");
    Engine::DataFolder::SetOverride(WebStorage::Folder);
    WebStorage::Mount(&StartGame);
    return 0;  // the runtime stays: the game starts once the browser's storage is read
}
