/*
 * Sorts SDL events by type and feeds mouse and finger positions to the router, which first
 * converts them from window coordinates or from SDL's normalised 0..1 range.
 */
#include "SdlInput.h"

bool SdlInput::Handle(const SDL_Event& e) {
    auto window = [&](int x, int y) {
        return router_.FromWindow(static_cast<float>(x), static_cast<float>(y));
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event, marked SDL_TOUCH_MOUSEID; passing it
            // on would deliver one tap twice, as a finger and as pointer 0. Other buttons are
            // swallowed too.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            router_.PointerDown(0, window(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            router_.PointerUp(0, window(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            router_.PointerMove(0, window(e.motion.x, e.motion.y));
            return true;
        case SDL_FINGERDOWN:
            router_.FingerDown(e.tfinger.fingerId, router_.FromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            router_.FingerMove(e.tfinger.fingerId, router_.FromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            router_.FingerUp(e.tfinger.fingerId, router_.FromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_KEYDOWN:
            // A held key keeps sending key-downs flagged as repeats; skipping them gives one Back
            // per press.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                router_.Back();
            return true;
        default:
            return false;
    }
}
