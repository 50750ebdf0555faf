#pragma once
// The grabbing part of the stealing hand: a trap that takes one random card.
#include "game/battle/track/Obstacle.h"

namespace Vexlore {

class ObstacleHandCollider : public Obstacle {
protected:
    void TakeCards(PlayerController& runner) override { TakeOneCard(runner); }
    // Its local position, read as a world position.
    bool EffectPosition(Engine::Vec3& out) const override {
        out = transform().localPosition();
        return true;
    }
    void AfterHit() override { Deactivate(); }
};

}  // namespace Vexlore
