/*
 * Fires bombs on a timer while enabled. Enabling starts a routine that waits one interval before
 * each shot, and Fire takes a bomb from the pool and sends it along the line from the cannon's
 * position to its muzzle.
 */
#include "game/battle/track/CannonObstacle.h"

#include <cmath>

#include "engine/base/Log.h"
#include "game/battle/track/RollingBomb.h"
#include "game/battle/units/Pool.h"

namespace Vexlore {

void CannonObstacle::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    map.Remap(StartPos);
    // A clone must not hold the original's routine handle.
    firing_ = {};
}

void CannonObstacle::OnEnable() {
    StartFire();
}

void CannonObstacle::OnDisable() {
    isFire = false;
    firing_ = {};
}

void CannonObstacle::StartFire() {
    // A restart stops the old routine first, so two loops don't fire side by side.
    if (firing_) StopRoutine(firing_);
    firing_ = StartRoutine(FireRoutine());
}

void CannonObstacle::StopFire() {
    isFire = false;
    if (firing_) StopRoutine(firing_);
    firing_ = {};
}

Engine::Routine CannonObstacle::FireRoutine() {
    isFire = true;
    while (isFire) {
        co_await Engine::Seconds(kFireInterval);
        // Checked again because isFire may have been cleared during the wait.
        if (isFire) Fire();
    }
}

RollingBomb* CannonObstacle::Fire() {
    Engine::Transform* muzzle = StartPos.get();
    Pool* pool = Pool::Current();
    if (!muzzle || !pool) return nullptr;
    const Engine::Vec3 start = muzzle->position();
    Engine::GameObject* go = pool->SpawnRollingBomb(start, transform().parent());
    RollingBomb* bomb = go ? go->GetComponent<RollingBomb>() : nullptr;
    if (!bomb) {
        if (go) Engine::Log::Warning("CannonObstacle: the pool's rolling bomb carries no RollingBomb");
        return nullptr;
    }
    const Engine::Vec3 d = start - transform().position();
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // An offset of (0, 0, 2) becomes (0, 0, 1); a muzzle right on the cannon's position gives a
    // zero direction instead of a division by zero.
    bomb->Init(start, length < 0.00001f ? Engine::Vec3(0) : d / length);
    return bomb;
}

}  // namespace Vexlore
