#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {

class GameObject;

// Fades and locks a whole widget tree: alpha multiplies the colour of every graphic below,
// interactable false makes every button and slider below non-interactable (they still catch the
// pointer), blocksRaycasts false lets the pointer pass through everything below.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Over the enabled groups on `object` and its parents.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace Engine
