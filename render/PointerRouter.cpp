/*
 * Tests each press against the bars beside the game's column, then against the overlays, and
 * passes on to the game only what neither takes. swallowed_ remembers the withheld presses by
 * pointer id until their release.
 */
#include "render/PointerRouter.h"

#include "engine/input/Input.h"
#include "render/OverlayLayout.h"

namespace Render {

void PointerRouter::SetWindow(int width, int height) {
    column_ = GameColumn::Fit(width, height);
}

void PointerRouter::Down(int id, Engine::Vec2 window) {
    if (!column_.Contains(window)) {
        swallowed_[id] = true;  // on a bar: nothing there to press
        return;
    }
    const Engine::Vec2 p = column_.FromWindow(window);
    const OverlayTarget target = TargetOverlay(column_.width, column_.height, p);
    if (target.hit != OverlayHit::None) {
        AnswerOverlay(target);
        swallowed_[id] = true;
        return;
    }
    // Clears a mark left by an earlier press whose release did not arrive, or this pointer's moves
    // would be dropped.
    swallowed_.erase(id);
    Engine::Input::FeedPointerDown(id, p);
}

void PointerRouter::Move(int id, Engine::Vec2 window) {
    if (swallowed_.count(id)) return;
    Engine::Input::FeedPointerMove(id, column_.FromWindow(window));
}

void PointerRouter::Up(int id, Engine::Vec2 window) {
    if (swallowed_.erase(id)) return;
    Engine::Input::FeedPointerUp(id, column_.FromWindow(window));
}

void PointerRouter::Back() {
    if (BackOnOverlay()) return;
    Engine::Input::FeedBackKey();
}

}  // namespace Render
