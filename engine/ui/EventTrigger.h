#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

// Hands every pointer event on its object to callbacks (a start area that starts the run on its
// first drag, a field that remembers presses). It takes drags as well as presses.
class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    UiEvent<PointerEventData&> onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(PointerEventData& d) override { onPointerDown.Invoke(d); }
    void OnPointerUp(PointerEventData& d) override { onPointerUp.Invoke(d); }
    void OnPointerClick(PointerEventData& d) override { onPointerClick.Invoke(d); }
    void OnBeginDrag(PointerEventData& d) override { onBeginDrag.Invoke(d); }
    void OnDrag(PointerEventData& d) override { onDrag.Invoke(d); }
    void OnEndDrag(PointerEventData& d) override { onEndDrag.Invoke(d); }
    void OnCloned(const CloneMap& map) override {
        for (auto* e : {&onPointerDown, &onPointerUp, &onPointerClick, &onBeginDrag, &onDrag, &onEndDrag})
            e->Remap(map);
    }
};

}  // namespace Engine
