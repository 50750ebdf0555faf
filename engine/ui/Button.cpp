/*
 * Sends pointer clicks through Press, and remaps onClick after the base class when the button is
 * cloned.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    onClick.Remap(map);
}

}  // namespace Engine
