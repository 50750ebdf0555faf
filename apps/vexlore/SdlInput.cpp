#include "SdlInput.h"

using Engine::Vec2;

void SdlInput::SetSizes(int windowW, int windowH, int pixelW, int pixelH) {
    windowW_ = windowW > 0 ? windowW : 1;
    windowH_ = windowH > 0 ? windowH : 1;
    pixelW_ = pixelW > 0 ? pixelW : 1;
    pixelH_ = pixelH > 0 ? pixelH : 1;
    router_.SetWindow(pixelW_, pixelH_);
}

Vec2 SdlInput::FromWindow(float x, float y) const {
    const float sx = static_cast<float>(pixelW_) / static_cast<float>(windowW_);
    const float sy = static_cast<float>(pixelH_) / static_cast<float>(windowH_);
    return {x * sx, static_cast<float>(pixelH_) - y * sy};
}

Vec2 SdlInput::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(pixelW_), (1.0f - y) * static_cast<float>(pixelH_)};
}

int SdlInput::FingerPointer(SDL_FingerID finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    int id = 0;
    for (bool used = true; used; ++id) {
        used = false;
        for (const auto& [f, p] : fingers_)
            if (p == id) used = true;
        if (!used) break;
    }
    fingers_[finger] = id;
    return id;
}

void SdlInput::PointerDown(int id, Vec2 p) {
    router_.Down(id, p);
}

void SdlInput::PointerMove(int id, Vec2 p) {
    router_.Move(id, p);
}

void SdlInput::PointerUp(int id, Vec2 p) {
    router_.Up(id, p);
}

void SdlInput::Back() {
    router_.Back();
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            PointerDown(0, FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            PointerUp(0, FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            PointerMove(0, FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_FINGERDOWN:
            PointerDown(FingerPointer(e.tfinger.fingerId, true), FromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (int id = FingerPointer(e.tfinger.fingerId, false); id >= 0)
                PointerMove(id, FromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (int id = FingerPointer(e.tfinger.fingerId, false); id >= 0) {
                PointerUp(id, FromNormalised(e.tfinger.x, e.tfinger.y));
                fingers_.erase(e.tfinger.fingerId);
            }
            return true;
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                Back();
            return true;
        default:
            return false;
    }
}
