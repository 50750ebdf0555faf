/*
 * Steps along a ray by world distance, giving the origin for a zero direction.
 */
#include "engine/physics/Ray.h"

namespace Engine {

Vec3 Ray::GetPoint(float distance) const {
    const float len = glm::length(direction);
    return len > 0 ? origin + direction * (distance / len) : origin;
}

}  // namespace Engine
