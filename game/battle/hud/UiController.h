#pragma once
// The battle HUD controller: puts the level caption up, keeps the input blocker up until the other
// screens are ready, starts the run on the player's first drag of the start area, and holds the
// magic circle and the level-1 drag hint.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"

namespace Vexlore {

class MagicCircle;

class UiController : public Engine::Behaviour {
public:
    // Set when the object is created.
    static UiController* Instance();

    bool isPlay = false;
    Engine::Ref<Engine::GameObject> startGO;
    Engine::Ref<Engine::GameObject> BlockCanvas;
    Engine::Ref<MagicCircle> circle;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::GameObject> hand;

    // Seconds the blocker stays after the screens are up.
    static constexpr float kBlockAfterReady = 1.f;
    static constexpr float kCloseHomeDelay = 0.1f;

    UiController() = default;
    UiController(const UiController& other) = default;
    UiController& operator=(const UiController&) = delete;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

    // Bound to the start area's drag.
    void OnDragStart();
    void OnDragStart(Engine::PointerEventData&) { OnDragStart(); }
    void StartGame();
    // Reloads the Gameplay scene.
    void Reload();

    // Whether the waiting routine has let the blocker down.
    bool screensReady() const { return screensReady_; }

private:
    Engine::Routine WaitForScreens();
    Engine::Routine HideBarsWhenGlobalUi();

    bool screensReady_ = false;
};

}  // namespace Vexlore
