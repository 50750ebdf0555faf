#include "game/meta/ToggleButton.h"

namespace Vexlore {

void ToggleButton::Init(bool active, std::function<void(bool)> toggle) {
    _toggle = std::move(toggle);
    // Bound again each time the popup shows: the first material seen is the image's own.
    if (image && !normalKnown_) {
        _normalMaterial = image->material;
        normalKnown_ = true;
    }
    UpdateState(active);
    if (button) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { UpdateState(!_active); });
    }
}

void ToggleButton::UpdateState(bool active) {
    _active = active;
    if (_toggle) _toggle(active);
    if (image) image->material = active ? _normalMaterial : grayscaleMaterial;
    if (stateText) stateText->text = active ? "ON" : "OFF";
}

}  // namespace Vexlore
