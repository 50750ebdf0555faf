#pragma once
#include <emscripten/html5.h>

#include "apps/host/WindowInput.h"

// The page's canvas as the game's screen: a WebGL 1 context, a drawing buffer of the canvas's
// CSS size times the device pixel ratio (sharp on high-density phones), and the page's touch,
// mouse and key events turned into the shared pointer feed. Every touch event is taken, so the
// page never scrolls, zooms or selects text under a drag. Escape and the browser's back are the
// back key; a hidden page pauses the game.
class WebCanvas {
public:
    explicit WebCanvas(WindowInput& router) : router_(router) {}
    // False (and a line on the console) when the browser gives no WebGL 1 context.
    bool Open();
    // Fits the drawing buffer to the canvas's size on the page; true when the size changed.
    bool FitToPage();
    int cssWidth() const { return cssW_; }
    int cssHeight() const { return cssH_; }
    int pixelWidth() const { return pixelW_; }
    int pixelHeight() const { return pixelH_; }

    // Called when the page is hidden (true) or shown again (false), after the game was paused.
    using VisibilityHook = void (*)(bool hidden, void* user);
    void SetVisibilityHook(VisibilityHook hook, void* user) {
        visibilityHook_ = hook;
        visibilityUser_ = user;
    }

private:
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    // A position in the page's client pixels in the drawing buffer's pixels.
    Engine::Vec2 FromClient(long x, long y) const;

    WindowInput& router_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    int cssW_ = 1, cssH_ = 1, pixelW_ = 1, pixelH_ = 1;
    bool mouseDown_ = false;
    VisibilityHook visibilityHook_ = nullptr;
    void* visibilityUser_ = nullptr;
};
