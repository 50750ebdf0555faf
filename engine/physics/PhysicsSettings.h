#pragma once
#include "engine/base/Math.h"

namespace Engine {

// How triggers take part in a query.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Per-world physics settings.
struct PhysicsSettings {
    Vec3 gravity{0, -9.81f, 0};
    // Queries read every collider's pose as it stands at the call. Off, they use the poses of
    // the last physics step (or SyncTransforms) through the grid, which is much cheaper with
    // many colliders but misses moves made since.
    bool autoSyncTransforms = true;
    // What UseGlobal means for queries.
    bool queriesHitTriggers = true;
    // Side of a grid cell on the ground plane; about twice a unit's width works well.
    float gridCellSize = 2;
    // Passes of the push that separates solid bodies in one step.
    int separationIterations = 2;
};

}  // namespace Engine
