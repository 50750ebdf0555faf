#pragma once
#include <concepts>

#include "engine/base/Math.h"

namespace Engine {

// A ray through a screen point: origin on the near plane, unit direction away from the camera.
// Converts to any ray type built from (origin, direction), such as the physics ray, so the
// camera needs no physics: Physics::Raycast(camera.ScreenPointToRay(p), ...).
struct CameraRay {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }

    template <class R>
    requires std::constructible_from<R, Vec3, Vec3>
    operator R() const { return R(origin, direction); }
};

}  // namespace Engine
