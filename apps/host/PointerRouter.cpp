/*
 * Turns finger and pointer events into engine input, giving the overlays first say on each press.
 * Finger downs, moves and ups trade the platform's id for a small pointer id in fingers_ and go on
 * to the pointer calls, which feed Input unless swallowed_ holds that id. SetSizes has to run
 * before positions are converted or presses tested against overlays, as both use the stored sizes.
 */
#include "PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/platform/AdOverlay.h"
#include "render/OverlayLayout.h"

using Engine::Input;
using Engine::Vec2;

void PointerRouter::SetSizes(int windowW, int windowH, int pixelW, int pixelH) {
    windowW_ = windowW > 0 ? windowW : 1;
    windowH_ = windowH > 0 ? windowH : 1;
    pixelW_ = pixelW > 0 ? pixelW : 1;
    pixelH_ = pixelH > 0 ? pixelH : 1;
}

// In a 400 by 800 window drawn at 800 by 1600, the point (100, 200) becomes (200, 1600 - 400) =
// (200, 1200).
Vec2 PointerRouter::FromWindow(float x, float y) const {
    const float sx = static_cast<float>(pixelW_) / static_cast<float>(windowW_);
    const float sy = static_cast<float>(pixelH_) / static_cast<float>(windowH_);
    return {x * sx, static_cast<float>(pixelH_) - y * sy};
}

Vec2 PointerRouter::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(pixelW_), (1.0f - y) * static_cast<float>(pixelH_)};
}

int PointerRouter::PointerOf(int64_t finger) const {
    auto it = fingers_.find(finger);
    return it == fingers_.end() ? -1 : it->second;
}

void PointerRouter::FingerDown(int64_t finger, Vec2 pixel) {
    if (PointerOf(finger) >= 0) FingerCancel(finger);  // a down we never saw lift
    int id = 0;
    for (bool used = true; used; ++id) {
        used = false;
        for (const auto& [f, p] : fingers_)
            if (p == id) used = true;
        // Leaves before the loop's ++id, so id stays on the free number: with 0 and 2 held, it
        // stops at 1.
        if (!used) break;
    }
    fingers_[finger] = id;
    PointerDown(id, pixel);
}

void PointerRouter::FingerMove(int64_t finger, Vec2 pixel) {
    if (const int id = PointerOf(finger); id >= 0) PointerMove(id, pixel);
}

void PointerRouter::FingerUp(int64_t finger, Vec2 pixel) {
    const int id = PointerOf(finger);
    if (id < 0) return;
    fingers_.erase(finger);
    PointerUp(id, pixel);
}

void PointerRouter::FingerCancel(int64_t finger) {
    const int id = PointerOf(finger);
    if (id < 0) return;
    fingers_.erase(finger);
    // The game never heard this press, so it gets no cancel for it either.
    if (swallowed_.erase(id)) return;
    Input::FeedPointerCancel(id);
}

void PointerRouter::PointerDown(int id, Vec2 pixel) {
    const Render::OverlayHit hit = Render::HitOverlay(pixelW_, pixelH_, pixel);
    if (hit != Render::OverlayHit::None) {
        Render::AnswerOverlay(hit);
        swallowed_.insert(id);
        return;
    }
    // A mark left by an earlier press that never lifted would mute this pointer's moves and
    // release.
    swallowed_.erase(id);
    Input::FeedPointerDown(id, pixel);
}

void PointerRouter::PointerMove(int id, Vec2 pixel) {
    if (swallowed_.count(id)) return;
    Input::FeedPointerMove(id, pixel);
}

void PointerRouter::PointerUp(int id, Vec2 pixel) {
    if (swallowed_.erase(id)) return;
    Input::FeedPointerUp(id, pixel);
}

void PointerRouter::Back() {
    // The back key closes nothing of the ad's; the placeholder waits for its own buttons.
    if (Engine::AdOverlay::Current()) return;
    Input::FeedBackKey();
}
