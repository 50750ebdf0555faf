#pragma once
// The ground-plane (x-z) outline of a shape, and how far two outlines overlap. Solid bodies are
// pushed apart on the ground only: the game stands on a plane and nothing here falls.
#include "engine/physics/Shapes.h"

namespace Engine::PhysicsDetail {

struct Footprint {
    bool rect = false;
    // Round: a 2-D capsule (segment a-b, radius r); spheres and upright capsules are circles.
    glm::vec2 a{0, 0}, b{0, 0};
    float r = 0;
    // Rect: centre, two unit axes and half extents (the box's upright outline).
    glm::vec2 c{0, 0}, ax[2]{{1, 0}, {0, 1}};
    glm::vec2 half{0, 0};
};

Footprint MakeFootprint(const WorldShape& s);

// When the outlines overlap: true, `normal` (unit, from a toward b) and `depth`, the distance b
// must move along `normal` to clear a. `tieBreak` picks the direction for coincident centres.
bool Penetration(const Footprint& a, const Footprint& b, float tieBreak, glm::vec2& normal, float& depth);

}  // namespace Engine::PhysicsDetail
