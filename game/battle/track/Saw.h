#pragma once
// A saw blade that may run from side to side across the track. A hit takes one random card and the
// saw goes away.
#include "game/battle/track/Obstacle.h"

namespace Vexlore {

class Saw : public Obstacle {
public:
    float speed = 10;
    bool isMove = false;
    bool isLeft = true;

    void Update() override;

protected:
    void TakeCards(PlayerController& runner) override { TakeOneCard(runner); }
    // The saw's local position, read as a world position.
    bool EffectPosition(Engine::Vec3& out) const override {
        out = transform().localPosition();
        return true;
    }
    void AfterHit() override { Deactivate(); }
};

}  // namespace Vexlore
