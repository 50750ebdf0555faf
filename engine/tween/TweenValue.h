#pragma once
// How each plain value type is blended, offset (relative tweens) and stepped (incremental loops).
#include <cmath>

#include "engine/base/Math.h"

namespace Engine {

template <class T>
struct TweenValue {
    static T Blend(const T& a, const T& b, float e) { return a + (b - a) * e; }
    static T Offset(const T& start, const T& by) { return start + by; }
    // Start of loop k of an incremental tween from a to b.
    static T Step(const T& a, const T& b, int k) { return a + (b - a) * static_cast<float>(k); }
};

template <>
struct TweenValue<Color> {
    static Color Blend(const Color& a, const Color& b, float e) {
        return {a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e};
    }
    static Color Offset(const Color& s, const Color& by) {
        return {s.r + by.r, s.g + by.g, s.b + by.b, s.a + by.a};
    }
    static Color Step(const Color& a, const Color& b, int k) { return Blend(a, b, static_cast<float>(k)); }
};

template <>
struct TweenValue<Quat> {
    static Quat Blend(const Quat& a, const Quat& b, float e) {
        // Shortest way round; e outside 0..1 (Back, Elastic) keeps turning along the same arc.
        Quat to = glm::dot(a, b) < 0 ? -b : b;
        Quat delta = to * glm::inverse(a);
        float angle = glm::angle(delta);
        if (angle < 1e-6f) return a;
        return glm::normalize(glm::angleAxis(angle * e, glm::axis(delta)) * a);
    }
    static Quat Offset(const Quat& start, const Quat& by) { return glm::normalize(start * by); }
    static Quat Step(const Quat& a, const Quat& b, int k) { return Blend(a, b, static_cast<float>(k)); }
};

}  // namespace Engine
