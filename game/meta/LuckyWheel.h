#pragma once
// The lucky wheel panel's wheel: two free spins a day, then spins for a video; a spin turns the
// wheel for 4 s so that the drawn sector stops under the pointer, then the HUD offers the prize.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/meta/LuckyWheelRules.h"

namespace Vexlore {

class LuckyWheel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> TurnButton, btnTurnAd;
    Engine::Ref<Engine::GameObject> Circle;
    // Shown while no free spin is left (the countdown to the next day's spins).
    Engine::Ref<Engine::GameObject> countdownParent;

    bool _isStarted = false;
    float _sectorsAngles[LuckyWheelRules::kSectors] = {300, 240, 180, 120, 60};
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void TurnWheel();
    void TurnWheelAd();
    void CheckButtonFree();

private:
    void Award();
    void ApplyRotation();
    bool bound_ = false;
};

}  // namespace Vexlore
