#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class Canvas;
class RectTransform;

// Something a canvas draws in its rectangle (images, texts). The event system sends the pointer
// to the top-most graphic under it that is a raycast target; even a fully transparent one catches
// it. A disabled graphic is neither drawn nor hit.
class Graphic : public Behaviour {
public:
    // The state of the button or slider this graphic shows (None: it is no control's target).
    enum class ControlState { None, Normal, Pressed, Disabled };

    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    std::string material;  // empty: the renderer's default

    RectTransform* rectTransform() const;
    // The root canvas it draws on, or null.
    Canvas* canvas() const;

    // Multiplies the colour when drawn; set by the button or slider whose target this is.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    // Set with the tint, so a skinned face can draw the state itself (a pressed button sinks).
    ControlState controlState() const { return state_; }
    // How far it is drawn sunk (canvas units), so the skin can keep the lip where it stands.
    float sink() const { return sink_; }
    void SetControlState(ControlState s, float sink = 0) {
        state_ = s;
        sink_ = sink;
    }

    void Awake() override;

private:
    Color tint_{1, 1, 1, 1};
    ControlState state_ = ControlState::None;
    float sink_ = 0;
};

}  // namespace Engine
