#pragma once
// The side-to-side step shared by moving gates, pick-ups and saws: along world x by speed × 10 per
// second, turning at the track's edges.
#include "engine/core/Transform.h"

namespace Vexlore::SideMover {

// Gates and pick-ups turn after a step toward an edge ends past ±2.35.
constexpr float kGateEdge = 2.35f;
// Saws turn whenever they stand past ±3.5.
constexpr float kSawEdge = 3.5f;

// One frame of a gate or pick-up.
void StepGate(Engine::Transform& t, float speed, bool& isLeft, float dt);
// One frame of a saw.
void StepSaw(Engine::Transform& t, float speed, bool& isLeft, float dt);

}  // namespace Vexlore::SideMover
