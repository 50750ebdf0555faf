#include "WebApp.h"

#include <emscripten/emscripten.h>

#include <cstdio>

#include "WebAudio.h"
#include "WebStorage.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"
#include "game/battle/level/GameController.h"
#include "game/profile/Profile.h"

namespace {

// The page cannot reach the internet check's address itself (no sockets, and other sites refuse a
// page's requests), so the browser's own online flag answers it, as a player would expect.
EM_JS(int, vex_browser_online, (), { return navigator.onLine ? 1 : 0; });

// A reload or a closed tab: the pending save is written and the storage synced before the page goes.
EM_JS(void, vex_install_page_hide, (), {
    window.addEventListener(
        'pagehide', function() { Module['_vex_web_page_hide'](); });
});

// A page cannot end its process, and a script may not close a tab it did not open: a game the
// player quit shows the page's own "closed" screen (index.html), and a tap on it starts it again.
EM_JS(void, vex_show_closed, (), {
    if (window.vexShowClosed) window.vexShowClosed();
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void vex_web_page_hide() {
    // Pausing writes a pending save (whose hook syncs); the other files go with this sync.
    Engine::World::Current().SetPaused(true);
    WebStorage::SyncNow();
}

bool WebApp::Start() {
    Engine::Device::SetReachabilityProbe([] { return vex_browser_online() != 0; });
    Engine::WebRequest::AnswerFromDevice(true);
    // Each save that reached the folder goes on to the browser's storage at once.
    Vexlore::Profile::SetSaveWrittenHook([](const std::string&) { WebStorage::SyncNow(); });
    if (!canvas_.Open()) return false;
    canvas_.SetVisibilityHook(&WebApp::OnVisibility, this);
    loop_.Resize(canvas_.cssWidth(), canvas_.cssHeight(), canvas_.pixelWidth(), canvas_.pixelHeight());
    if (!loop_.Start()) return false;
    WebAudio::StartOnFirstGesture();
    vex_install_page_hide();
    lastTime_ = emscripten_get_now();
    std::printf("vexlore: started at %dx%d pixels\n", canvas_.pixelWidth(), canvas_.pixelHeight());
    // The browser's animation frames pace the loop, as the display's swap paces the window.
    emscripten_set_main_loop_arg(&WebApp::Frame, this, 0, EM_FALSE);
    return true;
}

void WebApp::Frame(void* self) {
    auto* app = static_cast<WebApp*>(self);
    GameLoop& loop = app->loop_;
    WebCanvas& canvas = app->canvas_;
    canvas.FitToPage();
    loop.Resize(canvas.cssWidth(), canvas.cssHeight(), canvas.pixelWidth(), canvas.pixelHeight());
    const double now = emscripten_get_now();
    const float dt = static_cast<float>((now - app->lastTime_) / 1000.0);
    app->lastTime_ = now;
    if (loop.options().benchFrames > 0) {
        if (!loop.BenchDone()) {
            loop.BenchFrame();
        } else if (!app->benchPrinted_) {
            app->benchPrinted_ = true;
            loop.PrintBench();
        }
    } else {
        loop.Frame(dt);
    }
    if (Engine::World::Current().isQuitting()) {
        app->Close();
        return;
    }
    app->ReportState();
    WebStorage::SyncIfChanged();
}

void WebApp::Close() {
    // The game wrote its save as it quit; the storage takes the folder as it stands, the loop and
    // the sound stop, and the page says so instead of showing the last frame, frozen.
    closed_ = true;
    std::printf("vexlore: the game was closed by the player\n");
    WebStorage::SyncNow();
    WebAudio::SetSuspended(true);
    emscripten_cancel_main_loop();
    vex_show_closed();
}

void WebApp::OnVisibility(bool hidden, void* self) {
    auto* app = static_cast<WebApp*>(self);
    if (app->closed_) return;
    WebAudio::SetSuspended(hidden);
    if (hidden) {
        WebStorage::SyncNow();
    } else {
        app->lastTime_ = emscripten_get_now();  // the hidden time is no game time
    }
}

void WebApp::ReportState() {
    Vexlore::GameController* battle = Vexlore::GameController::Instance();
    const std::string state = battle ? Vexlore::ToString(battle->currentState()) : "";
    if (state == lastState_) return;
    lastState_ = state;
    std::printf("game state: %s\n", state.c_str());
}
