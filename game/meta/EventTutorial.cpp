/*
 * Shows the drag hint and retires it for good through SaveData, which a press or the timer
 * reaches, whichever comes first.
 */
#include "game/meta/EventTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/profile/Profile.h"

namespace Vexlore {

void EventTutorial::CheckTutorial() {
    // Stopped first, so that reopening the field restarts the full wait.
    StopRoutine(timer_);
    timer_ = {};
    if (Profile::IsTutorialRotateCamera()) {
        if (tutorialMove) tutorialMove->SetActive(false);
        return;
    }
    if (tutorialMove) tutorialMove->SetActive(true);
    if (!gameObject()->activeInHierarchy()) return;
    // The routine may outlive this component, so it checks the reference after waiting.
    Engine::Ref<EventTutorial> self(this);
    timer_ = StartRoutine([self]() -> Engine::Routine {
        co_await Engine::SecondsRealtime(kShowSeconds);
        if (self) self->SaveData();
    });
}

void EventTutorial::SaveData() {
    Profile::SetIsTutorialRotateCamera(true);
    if (tutorialMove) tutorialMove->SetActive(false);
}

void EventTutorial::OnPointerDown(Engine::PointerEventData&) {
    if (tutorialMove && tutorialMove->activeSelf()) SaveData();
}

void EventTutorial::Update() {
    if (tutorialMove && tutorialMove->activeSelf() && Engine::Input::GetMouseButtonDown(0)) SaveData();
}

void EventTutorial::OnCloned(const Engine::CloneMap& map) {
    map.Remap(tutorialMove);
    // A copied handle would belong to the original's timer, and CheckTutorial on the clone would
    // stop that one.
    timer_ = {};
}

}  // namespace Vexlore
