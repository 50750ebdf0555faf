#include "render/PointerRouter.h"

#include "engine/input/Input.h"
#include "render/OverlayLayout.h"

namespace Render {

void PointerRouter::SetScreen(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

void PointerRouter::Down(int id, Engine::Vec2 p) {
    const OverlayTarget target = TargetOverlay(width_, height_, p);
    if (target.hit != OverlayHit::None) {
        AnswerOverlay(target);
        swallowed_[id] = true;
        return;
    }
    swallowed_.erase(id);
    Engine::Input::FeedPointerDown(id, p);
}

void PointerRouter::Move(int id, Engine::Vec2 p) {
    if (swallowed_.count(id)) return;
    Engine::Input::FeedPointerMove(id, p);
}

void PointerRouter::Up(int id, Engine::Vec2 p) {
    if (swallowed_.erase(id)) return;
    Engine::Input::FeedPointerUp(id, p);
}

void PointerRouter::Back() {
    if (BackOnOverlay()) return;
    Engine::Input::FeedBackKey();
}

}  // namespace Render
