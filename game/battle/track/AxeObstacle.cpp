/*
 * Swings the axe like a pendulum: each frame turns it, changes its speed according to the side it
 * is on, and reverses isLeft at the limits.
 */
#include "game/battle/track/AxeObstacle.h"

#include "engine/core/EulerAngles.h"
#include "engine/core/Time.h"

namespace Vexlore {

void AxeObstacle::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    map.Remap(axe);
}

void AxeObstacle::Update() {
    Swing(Engine::Time::deltaTime());
}

void AxeObstacle::Swing(float dt) {
    Engine::Transform* t = axe.get();
    if (!t) return;
    const float z = t->eulerAngles().z;
    const float turned = isLeft ? z - speed * dt : z + speed * dt;
    t->SetEulerAngles(Engine::Vec3(0, 0, turned));
    float angle = t->localEulerAngles().z;
    // A reading of 350 becomes -10, so the side and limit tests can use signed angles.
    if (angle > 300) angle -= 360;
    // Speeds up toward the bottom and slows down past it.
    const bool towardBottom = isLeft ? angle >= 0 : angle < 0;
    speed += (towardBottom ? 1.f : -1.f) * kSpeedChange * dt;
    if (isLeft && angle <= -kSwingLimit) isLeft = false;
    if (!isLeft && angle >= kSwingLimit) isLeft = true;
}

// Uses the parent's position, or the trap's own when it has no parent.
bool AxeObstacle::EffectPosition(Engine::Vec3& out) const {
    const Engine::Transform* parent = transform().parent();
    out = parent ? parent->position() : transform().position();
    return true;
}

}  // namespace Vexlore
