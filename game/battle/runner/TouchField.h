#pragma once
// The drag field of the global UI: remembers the pointer that pressed it and reports how far that
// pointer moved each frame while it is held.
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventData.h"

namespace Vexlore {

class TouchField : public Engine::Behaviour,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler {
public:
    bool Pressed = false;
    int PointerId = 0;
    Engine::Vec2 PointerOld{0, 0};
    // Pixels moved this frame; y counts downward.
    Engine::Vec2 TouchDist{0, 0};

    void OnEnable() override;
    void Update() override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
};

}  // namespace Vexlore
