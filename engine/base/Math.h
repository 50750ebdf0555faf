#pragma once
// The engine's vector and rotation types. Left-handed, y up, z forward; angles in degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    // Constructors, not only braces, so Color(r, g, b, a) also builds with compilers that lack
    // C++20's parenthesised aggregates (the browser build's clang 14). Parts left out stay 1.
    constexpr Color() = default;
    constexpr explicit Color(float red) : r(red) {}
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const Color&) const = default;
};

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;
}  // namespace Engine
