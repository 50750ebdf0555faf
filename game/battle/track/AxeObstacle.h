#pragma once
// A swinging axe: turns about world z between -50 and +50 degrees, fastest at the bottom. A hit
// takes one random card and the axe goes away.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/battle/track/Obstacle.h"

namespace Vexlore {

class AxeObstacle : public Obstacle {
public:
    float speed = 60;                    // degrees per second
    Engine::Ref<Engine::Transform> axe;  // the swinging part
    bool isLeft = true;

    static constexpr float kSwingLimit = 50;
    static constexpr float kSpeedChange = 20;  // degrees per second, per second

    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;
    // One frame of the swing.
    void Swing(float dt);

protected:
    void TakeCards(PlayerController& runner) override { TakeOneCard(runner); }
    bool EffectPosition(Engine::Vec3& out) const override;
    void AfterHit() override { Deactivate(); }
};

}  // namespace Vexlore
