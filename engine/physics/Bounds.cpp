/*
 * Tests and grows axis-aligned boxes by comparing centre distances with half sizes, axis by axis;
 * faces that just touch count as inside or overlapping.
 */
#include "engine/physics/Bounds.h"

#include <cmath>

namespace Engine {

bool Bounds::Contains(Vec3 p) const {
    const Vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vec3 d = glm::abs(o.center - center);
    const Vec3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

// A default box is a point at the origin, so the origin stays included: adding (4, 0, 0) gives
// centre (2, 0, 0).
void Bounds::Encapsulate(Vec3 p) {
    *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
}

}  // namespace Engine
