#include "engine/core/EulerAngles.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) w += 360.0f;
    if (w >= 360.0f || std::fabs(w) < 1e-5f) w = 0;  // also folds -0 and 359.99999 rounding
    return w;
}
}  // namespace

Quat Euler(Vec3 d) {
    const Quat qx = glm::angleAxis(d.x * kDeg2Rad, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(d.y * kDeg2Rad, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(d.z * kDeg2Rad, Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

Vec3 ToEuler(Quat q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto r = [&](int row, int col) { return m[col][row]; };  // glm is column-major
    const float sx = std::clamp(-r(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(r(0, 2), r(2, 2));
        z = std::atan2(r(1, 0), r(1, 1));
    } else {  // looking straight up or down: roll folds into yaw
        z = 0;
        y = std::atan2(-r(2, 0), r(0, 0));
    }
    return Vec3(Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) return Quat(1, 0, 0, 0);
    return LookRotation(forward, length, up);
}

// glm's normalize is v times one over the square root of v's dot with itself, which is the length
// already taken: the same numbers, one root fewer each time.
Quat LookRotation(Vec3 forward, float forwardLength, Vec3 up) {
    const Vec3 f = forward * (1.0f / forwardLength);
    Vec3 r = glm::cross(up, f);
    const float rightLength = glm::length(r);
    if (rightLength < 1e-6f) {  // forward along up: any right-hand side will do, keep it stable
        const Vec3 alt = std::fabs(f.z) < 0.999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        r = glm::normalize(glm::cross(alt, f));
    } else {
        r = r * (1.0f / rightLength);
    }
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace Engine
