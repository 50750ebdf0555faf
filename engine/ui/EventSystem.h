#pragma once
#include <map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/EventData.h"

namespace Engine {

class GameObject;
class World;

// Routes each pointer to the widgets, once per frame in the input stage right after the input
// edges. A press goes to the top-most raycast target under the pointer (later canvas sort order,
// then later in hierarchy order), to the behaviours on that object or its nearest parent
// implementing the handler. Release goes to the object that took the press; a click follows when
// the release lands on the same clickable object. Moving past the drag threshold begins a drag on
// the nearest object with a drag handler; if that is not the object that took the press, the press
// is cancelled (it hears pointer-up, no click), so a drag inside a list of buttons scrolls the
// list. Inactive objects, disabled behaviours and widgets under a CanvasGroup that does not block
// raycasts are skipped. One per world, made by the first canvas.
class EventSystem {
public:
    explicit EventSystem(World& world);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Of(World& world);
    static EventSystem& Current();

    float pixelDragThreshold = 10;
    bool enabled = true;

    // Raycast targets under a screen point: the top-most, or all of them top first.
    GameObject* RaycastTop(Vec2 screen) const;
    std::vector<GameObject*> RaycastAll(Vec2 screen) const;
    // Whether the pointer (pressed, released this frame, or pointer 0 hovering) is over a widget.
    bool IsPointerOverWidget(int pointerId = 0) const;
    // The pointer's event data while it is down (or released this frame); null otherwise.
    const PointerEventData* PointerData(int pointerId) const;

    // The input-stage step (engine-internal).
    void Process();

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> clickAtPress;
        bool released = false;
    };
    // Without laying out first (the input step does that once).
    std::vector<GameObject*> Hits(Vec2 screen) const;
    GameObject* Top(Vec2 screen) const;
    void Press(Pointer& p);
    void Move(Pointer& p);
    void Release(Pointer& p, bool canceled);

    World& world_;
    std::map<int, Pointer> pointers_;
};

}  // namespace Engine
