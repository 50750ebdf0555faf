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
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    std::string material;  // empty: the renderer's default

    RectTransform* rectTransform() const;
    // The root canvas it draws on, or null.
    Canvas* canvas() const;

    // Multiplies the colour when drawn; set by the button or slider whose target this is.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    void Awake() override;

private:
    Color tint_{1, 1, 1, 1};
};

}  // namespace Engine
