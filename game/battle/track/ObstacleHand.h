#pragma once
// The stealing hand beside the track: while the runner runs it reaches out ("Steal") every
// `coolDown` seconds. Its grabbing part carries an ObstacleHandCollider, the actual trap.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"

namespace Vexlore {

class ObstacleHand : public Engine::Behaviour {
public:
    float coolDown = 2;
    Engine::Ref<Engine::Animator> anim;
    float timer = 0;

    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override { map.Remap(anim); }
};

}  // namespace Vexlore
