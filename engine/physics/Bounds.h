#pragma once
#include "engine/base/Math.h"

namespace Engine {

// An axis-aligned box in world space, given by its centre and half size.
struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};

    Bounds() = default;
    Bounds(Vec3 c, Vec3 size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vec3 min, Vec3 max) { return Bounds((min + max) * 0.5f, max - min); }

    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    bool Contains(Vec3 p) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vec3 p);
};

}  // namespace Engine
