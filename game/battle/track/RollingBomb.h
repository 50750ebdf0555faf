#pragma once
// A bomb fired by the cannon: it drops to the ground, rolls straight for its life time and goes back
// to the pool. Meeting the runner it takes the whole hand.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/battle/track/Obstacle.h"

namespace Vexlore {

class RollingBomb : public Obstacle {
public:
    float moveSpeed = 5;
    float lifeTime = 3;
    Engine::Ref<Engine::Transform> model;  // the rolling part

    static constexpr float kDropTime = 0.5f;
    static constexpr float kSpinTime = 0.5f;  // one turn

    void OnDisable() override;
    void OnCloned(const Engine::CloneMap& map) override;

    void Init(Engine::Vec3 startPosition, Engine::Vec3 moveDirection);
    // Where the roll ends.
    Engine::Vec3 target() const { return target_; }

protected:
    void TakeCards(PlayerController& runner) override { TakeEveryCard(runner); }
    bool EffectPosition(Engine::Vec3& out) const override;
    void AfterHit() override { Deactivate(); }

private:
    void KillMotion();

    Engine::Vec3 target_{0, 0, 0};
    Engine::Tween drop_, roll_, spin_, despawn_;
};

}  // namespace Vexlore
