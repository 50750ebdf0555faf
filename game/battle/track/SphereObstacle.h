#pragma once
// A ball on the track: a bomb ball takes the whole hand, a plain one a single card. It can bounce
// when the designer's scene asks (Action).
#include "game/battle/track/Obstacle.h"

namespace Vexlore {

class SphereObstacle : public Obstacle {
public:
    bool isBomb = false;

    // A quick squash and back.
    void Action();

protected:
    void TakeCards(PlayerController& runner) override;
    bool EffectPosition(Engine::Vec3& out) const override {
        out = transform().position();
        return true;
    }
    Engine::Collider* HitCollider() override;
    void AfterHit() override { Deactivate(); }
};

}  // namespace Vexlore
