#pragma once
#include <algorithm>

#include "engine/base/Math.h"

namespace Engine {

// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect MinMax(Vec2 min, Vec2 max) { return Rect{min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 min() const { return Vec2(x, y); }
    Vec2 max() const { return Vec2(x + width, y + height); }
    Vec2 size() const { return Vec2(width, height); }
    Vec2 center() const { return Vec2(x + width * 0.5f, y + height * 0.5f); }
    // Edges included.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The overlap; zero-sized when they do not meet.
    Rect Intersect(const Rect& o) const {
        const Vec2 lo = glm::max(min(), o.min());
        const Vec2 hi = glm::max(lo, glm::min(max(), o.max()));
        return MinMax(lo, hi);
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
