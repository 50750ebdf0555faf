/*
 * Works out which part of the unit square a partly filled image shows. Straight fills are returned
 * directly as rectangles. Radial ones choose a pivot, a start angle and a range, and Sweep builds
 * a fan from the pivot through the points where the swept angle meets the border. Angles are in
 * radians and grow counter-clockwise, so a clockwise fill subtracts.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from p (inside or on the unit square) along angle a leaves the square.
Vec2 Exit(Vec2 p, float a) {
    const Vec2 d(std::cos(a), std::sin(a));
    float t = std::numeric_limits<float>::max();
    for (int i = 0; i < 2; ++i) {
        // The nearest wall gives the smallest t. The threshold matters for rays along an edge: cos
        // of a quarter turn comes out as a tiny non-zero value, which from a corner could give t =
        // 0 and end the ray at its start.
        if (d[i] > 1e-7f) t = std::min(t, (1 - p[i]) / d[i]);
        if (d[i] < -1e-7f) t = std::min(t, -p[i] / d[i]);
    }
    Vec2 q = p + d * t;
    return glm::clamp(q, Vec2(0), Vec2(1));
}

// Clockwise from the bottom of a full circle with amount 0.25, the result is the centre, (0.5, 0),
// the corner (0, 0) at 45 degrees into the sweep, and (0, 0.5).
std::vector<Vec2> Sweep(Vec2 pivot, float start, float range, bool clockwise, float amount) {
    const float sweep = range * amount;
    const float dir = clockwise ? -1.0f : 1.0f;
    std::vector<Vec2> fan{pivot, Exit(pivot, start)};
    // The square's corners inside the swept angle, in sweep order.
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 c : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // The pivot itself has no direction, so it cannot be sorted by angle.
        if (glm::length(c - pivot) < 1e-6f) continue;
        const float ac = std::atan2(c.y - pivot.y, c.x - pivot.x);
        float off = std::fmod((ac - start) * dir, 2 * kPi);
        if (off < 0) off += 2 * kPi;
        // A corner lying right at either end of the sweep is left out, because Exit already yields
        // that point.
        if (off > 1e-4f && off < sweep - 1e-4f) corners.emplace_back(off, c);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& c : corners) fan.push_back(c.second);
    fan.push_back(Exit(pivot, start + dir * sweep));
    return fan;
}

}  // namespace

std::vector<Vec2> FillPolygon(FillMethod method, int origin, float amount, bool clockwise) {
    // NaN would pass through clamp, so a non-finite amount counts as 0 and shows nothing.
    amount = std::clamp(std::isfinite(amount) ? amount : 0.0f, 0.0f, 1.0f);
    if (amount <= 0) return {};
    // A negative origin would make the remainder, and so the table index, negative.
    origin = std::max(origin, 0);
    switch (method) {
        case FillMethod::Horizontal: {
            const float x0 = origin % 2 == 1 ? 1 - amount : 0, x1 = x0 + amount;
            return {Vec2(x0, 0), Vec2(x1, 0), Vec2(x1, 1), Vec2(x0, 1)};
        }
        case FillMethod::Vertical: {
            const float y0 = origin % 2 == 1 ? 1 - amount : 0, y1 = y0 + amount;
            return {Vec2(0, y0), Vec2(1, y0), Vec2(1, y1), Vec2(0, y1)};
        }
        case FillMethod::Radial90: {
            static const Vec2 pivots[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const Vec2 pivot = pivots[origin % 4];
            const float bisector = std::atan2(0.5f - pivot.y, 0.5f - pivot.x);
            // Begins half the range to one side of the inward direction, so the sweep crosses the
            // square. From the lower-left corner, clockwise runs from 90 degrees down to 0.
            const float start = bisector + (clockwise ? 1 : -1) * kPi / 4;
            return Sweep(pivot, start, kPi / 2, clockwise, amount);
        }
        case FillMethod::Radial180: {
            static const Vec2 pivots[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            const Vec2 pivot = pivots[origin % 4];
            const float inward = std::atan2(0.5f - pivot.y, 0.5f - pivot.x);
            const float start = inward + (clockwise ? 1 : -1) * kPi / 2;
            return Sweep(pivot, start, kPi, clockwise, amount);
        }
        case FillMethod::Radial360: {
            static const float starts[] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
            return Sweep(Vec2(0.5f, 0.5f), starts[origin % 4], 2 * kPi, clockwise, amount);
        }
    }
    return {};
}

}  // namespace Engine
