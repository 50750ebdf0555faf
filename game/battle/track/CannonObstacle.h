#pragma once
// A cannon beside the track: while it is active it fires a rolling bomb from its muzzle every 3 s.
// The cannon itself does not hurt; its bombs do.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/battle/track/Obstacle.h"

namespace Vexlore {

class CannonObstacle : public Obstacle {
public:
    Engine::Ref<Engine::Transform> StartPos;  // the muzzle
    bool isFire = false;

    static constexpr float kFireInterval = 3;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider&) override {}
    void OnCloned(const Engine::CloneMap& map) override;

    void StartFire();
    void StopFire();
    // One shot; the bomb, or null without a pool.
    class RollingBomb* Fire();

private:
    Engine::Routine FireRoutine();
    Engine::RoutineHandle firing_;
};

}  // namespace Vexlore
