/*
 * Ties a graphic to its rectangle, required when it awakes, and to its canvas.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(*gameObject());
}

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    // The climb goes on past the first canvas, so with nested ones the outermost is returned.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

void Graphic::Awake() {
    RectTransform::Require(*gameObject());
}

}  // namespace Engine
