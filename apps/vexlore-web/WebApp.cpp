#include "WebApp.h"

#include <emscripten/emscripten.h>

#include <cstdio>

#include "WebAudio.h"
#include "WebStorage.h"
#include "engine/core/World.h"
#include "game/battle/level/GameController.h"
#include "game/profile/Profile.h"
#include "nlohmann/json.hpp"
#include "render/OverlayLayout.h"

bool WebApp::Start() {
    if (!canvas_.Open()) return false;
    canvas_.SetVisibilityHook(&WebApp::OnVisibility, this);
    loop_.Resize(canvas_.cssWidth(), canvas_.cssHeight(), canvas_.pixelWidth(), canvas_.pixelHeight());
    if (!loop_.Start()) return false;
    WebAudio::StartOnFirstGesture();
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
    app->ReportState();
    WebStorage::SyncIfChanged();
}

void WebApp::OnVisibility(bool hidden, void* self) {
    auto* app = static_cast<WebApp*>(self);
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

std::string WebApp::ProfileJson() {
    const Vexlore::Profile::UserData* data = Vexlore::Profile::Record();
    if (!data) return "null";
    nlohmann::json j = {{"level", data->level},
                        {"coins", data->nCoins},
                        {"playCount", data->playCount},
                        {"firstTime", data->firstTime}};
    return j.dump();
}

std::string WebApp::OverlayJson() const {
    const int w = canvas_.pixelWidth(), h = canvas_.pixelHeight();
    const double sx = static_cast<double>(canvas_.cssWidth()) / w,
                 sy = static_cast<double>(canvas_.cssHeight()) / h;
    auto css = [&](const Engine::Rect& r) {
        return nlohmann::json{
            {"x", r.x * sx}, {"y", (h - r.y - r.height) * sy}, {"w", r.width * sx}, {"h", r.height * sy}};
    };
    nlohmann::json out = nlohmann::json::object();
    if (auto dialog = Render::CurrentDialogLayout(w, h)) {
        nlohmann::json buttons = nlohmann::json::array();
        for (size_t i = 0; i < dialog->buttons.size(); ++i) {
            nlohmann::json b = css(dialog->buttons[i]);
            b["label"] = i < dialog->labels.size() ? dialog->labels[i] : "";
            buttons.push_back(b);
        }
        out["dialog"] = {{"title", dialog->title}, {"buttons", buttons}};
    }
    if (auto ad = Render::CurrentAdLayout(w, h)) {
        out["ad"] = {{"title", ad->title}, {"close", css(ad->close)}};
        if (ad->watch) out["ad"]["watch"] = css(*ad->watch);
    }
    return out.dump();
}
