/*
 * Derives one state from the interactable flag, the canvas groups and the pointer's press, and
 * pushes it to the target graphic as a control state and a tint. The pointer handlers only change
 * pressed_ and then call ApplyTint. The state is worked out afresh on each call, so a changed flag
 * or group shows at the next ApplyTint.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(*gameObject());
}

Selectable::State Selectable::currentState() const {
    // Disabled wins over a held press. pressed_ is not cleared here, so a control that becomes
    // interactable again before the release shows Pressed once more.
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    switch (currentState()) {
        case State::Pressed:
            g->SetControlState(Graphic::ControlState::Pressed, pressDepth);
            break;
        case State::Disabled:
            g->SetControlState(Graphic::ControlState::Disabled);
            break;
        case State::Normal:
            g->SetControlState(Graphic::ControlState::Normal);
            break;
    }
    if (transition != Transition::ColorTint) {
        g->SetTint(Color{});
        return;
    }
    Color c = colors.normalColor;
    switch (currentState()) {
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
        case State::Normal:
            break;
    }
    const float m = colors.colorMultiplier;
    // Each channel is capped at 1, alpha too: with a multiplier of 2, a pressed 0.784 gives 1.568
    // and ends as 1, and the disabled alpha of 0.5 becomes opaque.
    g->SetTint(Color{std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f),
                     std::min(c.a * m, 1.0f)});
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    // Dropped here so that the control does not come back pressed when it is enabled again.
    pressed_ = false;
    if (Graphic* g = targetGraphic.get()) {
        g->SetTint(Color{});
        g->SetControlState(Graphic::ControlState::None);
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnCloned(const CloneMap& map) {
    map.Remap(targetGraphic);
}

}  // namespace Engine
