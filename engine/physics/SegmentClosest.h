#pragma once
// Closest points of two segments, in the plane or in space. Internal to physics.
#include <algorithm>

#include "engine/base/Math.h"

namespace Engine::PhysicsDetail {

// s and t place the closest points at p1 + s (q1 - p1) and p2 + t (q2 - p2), both in [0, 1]
// (Ericson, Real-Time Collision Detection 5.1.9). Parallel segments take s = parallelS; two
// points take s = t = 0.
template <class V>
void ClosestSegmentParams(V p1, V q1, V p2, V q2, float parallelS, float& s, float& t) {
    constexpr float kEps = 1e-6f;
    const V d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    s = 0;
    t = 0;
    if (a <= kEps && e <= kEps) return;
    if (a <= kEps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
        return;
    }
    const float c = glm::dot(d1, r);
    if (e <= kEps) {
        s = std::clamp(-c / a, 0.0f, 1.0f);
        return;
    }
    const float b = glm::dot(d1, d2);
    const float denom = a * e - b * b;
    s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : parallelS;
    t = (b * s + f) / e;
    if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
    } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
    }
}

}  // namespace Engine::PhysicsDetail
