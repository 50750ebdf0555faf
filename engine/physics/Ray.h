#pragma once
#include "engine/base/Math.h"

namespace Engine {

// A half-line in world space. The direction is kept as given; queries normalise it.
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vec3 o, Vec3 d) : origin(o), direction(d) {}
    Vec3 GetPoint(float distance) const;
};

}  // namespace Engine
