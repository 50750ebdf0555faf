#pragma once
#include "engine/base/Math.h"

namespace Engine {

// Rotation from Euler angles in degrees, applied z, then x, then y. Positive x pitches the
// forward axis (+z) down, positive y turns it to the right (+x).
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
// The inverse of Euler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
// The rotation whose forward axis is `forward` and whose up axis leans toward `up`.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
// The same for a forward whose length is known already (glm::length(forward), at least 1e-6).
Quat LookRotation(Vec3 forward, float forwardLength, Vec3 up);

}  // namespace Engine
