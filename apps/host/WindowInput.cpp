/*
 * Converts window positions to drawable pixels, gives fingers their pointer ids and passes downs,
 * moves and ups to router_, which decides who gets them. An entry in fingers_ lives from a
 * finger's down to its up or cancel; moves and ups of fingers without one are dropped. SetSizes
 * comes first, since both the conversions and the router work from its sizes.
 */
#include "WindowInput.h"

#include "engine/input/Input.h"

using Engine::Vec2;

void WindowInput::SetSizes(int windowW, int windowH, int pixelW, int pixelH) {
    // At least 1, as FromWindow divides by the window size.
    windowW_ = windowW > 0 ? windowW : 1;
    windowH_ = windowH > 0 ? windowH : 1;
    pixelW_ = pixelW > 0 ? pixelW : 1;
    pixelH_ = pixelH > 0 ? pixelH : 1;
    router_.SetWindow(pixelW_, pixelH_);
}

Vec2 WindowInput::FromWindow(float x, float y) const {
    const float sx = static_cast<float>(pixelW_) / static_cast<float>(windowW_);
    const float sy = static_cast<float>(pixelH_) / static_cast<float>(windowH_);
    return {x * sx, static_cast<float>(pixelH_) - y * sy};
}

Vec2 WindowInput::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(pixelW_), (1.0f - y) * static_cast<float>(pixelH_)};
}

int WindowInput::PointerOf(int64_t finger) const {
    auto it = fingers_.find(finger);
    return it == fingers_.end() ? -1 : it->second;
}

void WindowInput::FingerDown(int64_t finger, Vec2 pixel) {
    if (PointerOf(finger) >= 0) FingerCancel(finger);  // a down we never saw lift
    int id = 0;
    // Tries 0, 1, 2 and so on until no finger holds the number, so a lifted finger's id is used
    // again.
    for (bool used = true; used; ++id) {
        used = false;
        for (const auto& [f, p] : fingers_)
            if (p == id) used = true;
        if (!used) break;
    }
    fingers_[finger] = id;
    PointerDown(id, pixel);
}

void WindowInput::FingerMove(int64_t finger, Vec2 pixel) {
    if (const int id = PointerOf(finger); id >= 0) PointerMove(id, pixel);
}

void WindowInput::FingerUp(int64_t finger, Vec2 pixel) {
    const int id = PointerOf(finger);
    if (id < 0) return;
    fingers_.erase(finger);
    PointerUp(id, pixel);
}

void WindowInput::FingerCancel(int64_t finger) {
    const int id = PointerOf(finger);
    if (id < 0) return;
    fingers_.erase(finger);
    // Released off every overlay and the game's widgets alike; the game hears it as a cancel.
    Engine::Input::FeedPointerCancel(id);
}
