#pragma once
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"

namespace Engine {

class Graphic;

// Colours of a control by state; the target graphic is drawn in its colour times this tint.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1;
};

// Base of the controls the player presses (buttons, sliders). Not interactable (its own flag, or a
// CanvasGroup above it) it still catches the pointer but does nothing, and shows disabledColor.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // taken from the same object when left empty
    // How far the control and everything on it sink while pressed, in canvas units (a skinned
    // button's face going down onto its lip); 0 keeps it in place.
    float pressDepth = 0;

    bool IsInteractable() const;
    State currentState() const;
    bool isPressed() const { return pressed_; }
    // The sink of this frame: pressDepth while pressed and interactable, else 0.
    float SinkNow() const { return currentState() == State::Pressed ? pressDepth : 0; }
    // Pushes the state's colour to the target graphic (the draw list does this every frame).
    void ApplyTint();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnCloned(const CloneMap& map) override;

private:
    bool pressed_ = false;
};

}  // namespace Engine
