#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

// Calls onClick when clicked while interactable. A click on a button that is not interactable is
// swallowed: nothing fires and nothing below it hears the pointer.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // A click from code (tests, tutorials), under the same conditions as the pointer's.
    void Press();
    void OnCloned(const CloneMap& map) override;
};

}  // namespace Engine
