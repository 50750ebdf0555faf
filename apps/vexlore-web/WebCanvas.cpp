#include "WebCanvas.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace {
constexpr const char* kCanvas = "#canvas";

// The canvas's top-left corner in client pixels; the page may move it (the column is centred).
EM_JS(double, vex_canvas_left, (),
      { return document.getElementById('canvas').getBoundingClientRect().left; });
EM_JS(double, vex_canvas_top, (), { return document.getElementById('canvas').getBoundingClientRect().top; });

// The browser's back (a phone's back gesture) as the game's back key: one history entry of our
// own is kept on top, and each back that pops it is handed to the game and the entry put back.
EM_JS(void, vex_install_back_button, (), {
    history.pushState({vexlore : true}, "");
    window.addEventListener(
        'popstate', function() {
            // A closed game keeps no entry of its own: this back leaves the page, as elsewhere.
            if (window.vexClosed) {
                history.back();
                return;
            }
            history.pushState({vexlore : true}, "");
            Module['_vex_web_back']();
        });
});

WindowInput* backRouter = nullptr;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void vex_web_back() {
    if (backRouter) backRouter->Back();
}

bool WebCanvas::Open() {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 1;
    attrs.minorVersion = 0;
    attrs.depth = EM_TRUE;
    attrs.alpha = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.preserveDrawingBuffer = EM_FALSE;
    context_ = emscripten_webgl_create_context(kCanvas, &attrs);
    if (context_ <= 0) {
        std::printf("vexlore: no WebGL 1 context (%d)\n", static_cast<int>(context_));
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    // Fragment shaders use derivatives for smooth edges where the browser offers them.
    emscripten_webgl_enable_extension(context_, "OES_standard_derivatives");
    FitToPage();

    emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, &WebCanvas::OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, &WebCanvas::OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, &WebCanvas::OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, &WebCanvas::OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, &WebCanvas::OnMouse);
    // Moves and the release are followed outside the canvas too, as a window follows a drag.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebCanvas::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebCanvas::OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebCanvas::OnKey);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebCanvas::OnVisibility);
    backRouter = &router_;
    vex_install_back_button();
    return true;
}

bool WebCanvas::FitToPage() {
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int cssW = std::max(1, static_cast<int>(std::lround(w)));
    const int cssH = std::max(1, static_cast<int>(std::lround(h)));
    const int pixelW = std::max(1, static_cast<int>(std::lround(w * ratio)));
    const int pixelH = std::max(1, static_cast<int>(std::lround(h * ratio)));
    if (cssW == cssW_ && cssH == cssH_ && pixelW == pixelW_ && pixelH == pixelH_) return false;
    cssW_ = cssW, cssH_ = cssH, pixelW_ = pixelW, pixelH_ = pixelH;
    emscripten_set_canvas_element_size(kCanvas, pixelW_, pixelH_);
    return true;
}

Engine::Vec2 WebCanvas::FromClient(long x, long y) const {
    const float cx = static_cast<float>(static_cast<double>(x) - vex_canvas_left());
    const float cy = static_cast<float>(static_cast<double>(y) - vex_canvas_top());
    return router_.FromWindow(cx, cy);
}

EM_BOOL WebCanvas::OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto* canvas = static_cast<WebCanvas*>(self);
    WindowInput& router = canvas->router_;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const Engine::Vec2 p = canvas->FromClient(t.clientX, t.clientY);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                router.FingerDown(t.identifier, p);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                router.FingerMove(t.identifier, p);
                break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
                router.FingerUp(t.identifier, p);
                break;
            default:
                router.FingerCancel(t.identifier);
                break;
        }
    }
    return EM_TRUE;  // no scrolling, zooming, selection or made-up mouse events
}

EM_BOOL WebCanvas::OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto* canvas = static_cast<WebCanvas*>(self);
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    const Engine::Vec2 p = canvas->FromClient(e->clientX, e->clientY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            canvas->mouseDown_ = true;
            canvas->router_.PointerDown(0, p);
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            canvas->router_.PointerMove(0, p);
            return EM_FALSE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (!canvas->mouseDown_) return EM_FALSE;
            canvas->mouseDown_ = false;
            canvas->router_.PointerUp(0, p);
            return EM_TRUE;
        default:
            return EM_FALSE;
    }
}

EM_BOOL WebCanvas::OnKey(int, const EmscriptenKeyboardEvent* e, void* self) {
    if (e->repeat || std::strcmp(e->key, "Escape") != 0) return EM_FALSE;
    static_cast<WebCanvas*>(self)->router_.Back();
    return EM_TRUE;
}

EM_BOOL WebCanvas::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    auto* canvas = static_cast<WebCanvas*>(self);
    Engine::World& world = Engine::World::Current();
    const bool hidden = e->hidden != 0;
    if (hidden != world.isPaused())
        Engine::Log::Info(hidden ? "Page hidden: game paused" : "Page shown again: game resumed");
    // Pausing tells the behaviours at once: the profile writes a pending save before the hook syncs.
    world.SetPaused(hidden);
    if (canvas->visibilityHook_) canvas->visibilityHook_(hidden, canvas->visibilityUser_);
    return EM_FALSE;
}
