/*
 * Turns a held pointer into a drag distance per frame. A press stores the pointer's id and
 * position; Update then measures the step from that position and moves it on, and reports zero
 * once the pointer is released.
 */
#include "game/battle/runner/TouchField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/battle/links/HudLinks.h"

namespace Vexlore {

void TouchField::OnEnable() {
    for (const auto& component : gameObject()->components())
        if (auto* hint = dynamic_cast<DragTutorialHint*>(component.get())) {
            hint->CheckTutorial();
            break;
        }
}

void TouchField::OnPointerDown(Engine::PointerEventData& data) {
    PointerId = data.pointerId;
    PointerOld = data.position;
    Pressed = true;
}

void TouchField::OnPointerUp(Engine::PointerEventData&) {
    Pressed = false;
}

void TouchField::Update() {
    if (!Pressed) {
        TouchDist = Engine::Vec2(0, 0);
        return;
    }
    Engine::Vec2 now = Engine::Input::mousePosition();
    // An id outside the current touches falls back to the mouse position.
    if (PointerId >= 0 && PointerId < Engine::Input::touchCount())
        now = Engine::Input::GetTouch(PointerId).position;
    // A move from (100, 200) to (110, 230) gives (10, -30).
    TouchDist = Engine::Vec2(now.x - PointerOld.x, -(now.y - PointerOld.y));
    PointerOld = now;
}

}  // namespace Vexlore
