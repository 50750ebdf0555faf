#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventData.h"
#include "game/battle/links/HudLinks.h"

namespace Vexlore {

// The drag hint on the HUD's drag field: shown the first times the field comes up until the
// player presses the field or five seconds of real time pass, and never again after that.
class EventTutorial : public Engine::Behaviour, public DragTutorialHint, public Engine::IPointerDownHandler {
public:
    static constexpr float kShowSeconds = 5.f;

    Engine::Ref<Engine::GameObject> tutorialMove;

    // The drag field came up: the hint shows unless it has been seen.
    void CheckTutorial() override;
    // Remembers that the hint has been seen and hides it.
    void SaveData();
    void OnPointerDown(Engine::PointerEventData& data) override;
    // The home screen's start area lies over the field, so a finger put down anywhere counts.
    void Update() override;

    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::RoutineHandle timer_{};
};

}  // namespace Vexlore
