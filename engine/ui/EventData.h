#pragma once
#include "engine/base/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class GameObject;

// What a pointer handler is told. Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  // moved since the last frame
    Vec2 pressPosition{0, 0};
    // The top-most widget under the pointer now, the one the press went to (the object that took
    // the press or click), the widget first hit by the press, and the object taking the drag.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
};

// Interfaces a behaviour implements to hear the pointer. The event system calls them on the
// behaviours of the top-most raycast target under the pointer, or of its nearest parent that
// implements them.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
// Press and release on the same object, with no drag taking the press away in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// At the press, on the object that would take a drag (a scroll view stops gliding).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
// Once the pointer has moved past the drag threshold from where it was pressed.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace Engine
