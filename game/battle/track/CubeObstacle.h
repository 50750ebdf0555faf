#pragma once
// A block trap (cube, hammer, door or spike). A hit takes one random card; all but the plain cube
// hide their moving part, and the trap goes away. A door opens even when the hand is empty.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/track/Obstacle.h"
#include "game/data/EnumMacros.h"

namespace Vexlore {

#define VEX_TYPE_TRAP(X) X(Cube) X(Hammer) X(Door) X(Spike)
VEX_DECLARE_ENUM(TypeTrap, VEX_TYPE_TRAP)
#undef VEX_TYPE_TRAP

class CubeObstacle : public Obstacle {
public:
    TypeTrap typeTrap = TypeTrap::Cube;
    // The part hidden when the trap breaks.
    Engine::Ref<Engine::GameObject> hideObject;

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void TakeCards(PlayerController& runner) override { TakeOneCard(runner); }
    bool EffectPosition(Engine::Vec3& out) const override;
    void AfterHit() override;
    void OnEmptyHand() override;
};

}  // namespace Vexlore
