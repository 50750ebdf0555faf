/*
 * Moves an object along world x and flips the caller's isLeft past an edge, so the turn shows in
 * the next step. At speed 2 and dt 0.02 a step is 2 × 10 × 0.02 = 0.4 units.
 */
#include "game/battle/track/SideMover.h"

namespace Vexlore::SideMover {
namespace {
float Step(Engine::Transform& t, float speed, bool isLeft, float dt) {
    Engine::Vec3 p = t.position();
    p.x += (isLeft ? -1.f : 1.f) * speed * 10 * dt;
    t.SetPosition(p);
    return p.x;
}
}  // namespace

void StepGate(Engine::Transform& t, float speed, bool& isLeft, float dt) {
    const bool left = isLeft;
    const float x = Step(t, speed, left, dt);
    // Only the edge being approached can turn a gate: one standing past -2.35 but already heading
    // right keeps its direction.
    if (left && x < -kGateEdge) isLeft = false;
    if (!left && x > kGateEdge) isLeft = true;
}

void StepSaw(Engine::Transform& t, float speed, bool& isLeft, float dt) {
    const float x = Step(t, speed, isLeft, dt);
    if (x < -kSawEdge) isLeft = false;
    if (x > kSawEdge) isLeft = true;
}

}  // namespace Vexlore::SideMover
