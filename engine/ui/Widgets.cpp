/*
 * Creates the basic UI objects: a widget is an object made sure to have a rectangle, and a canvas
 * is a parentless widget with a Canvas added.
 */
#include "engine/ui/Widgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

GameObject* CreateWidget(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    RectTransform::Require(*go);
    return go;
}

Canvas* CreateCanvas(std::string name, int sortingOrder, Vec2 referenceResolution) {
    GameObject* go = CreateWidget(std::move(name));
    Canvas* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    c->referenceResolution = referenceResolution;
    // Called last, once the sorting order and reference resolution are set.
    c->Place();
    return c;
}

}  // namespace Engine
