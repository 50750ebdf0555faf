/*
 * Flattens world shapes onto the x-z plane and measures how far two outlines overlap.
 * MakeFootprint turns a box into a rectangle and other shapes into a segment with a radius;
 * Penetration then picks the routine for the two kinds. Each routine returns false when there is
 * no overlap, leaving the outputs untouched, and otherwise sets a unit normal and a depth.
 */
#include "engine/physics/Footprint.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/SegmentClosest.h"

namespace Engine::PhysicsDetail {

namespace {
using V2 = glm::vec2;
constexpr float kEps = 1e-6f;

V2 Flat(Vec3 v) {
    return V2(v.x, v.z);
}

V2 ClosestOnSegment2(V2 a, V2 b, V2 p) {
    const V2 ab = b - a;
    const float l2 = glm::dot(ab, ab);
    // A segment that flattens to a point, as an upright capsule's does, would divide by zero
    // below.
    if (l2 <= 1e-12f) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f);
}

// Closest points of two 2-D segments; for parallel ones, from the middle of the first.
void ClosestSegmentSegment2(V2 p1, V2 q1, V2 p2, V2 q2, V2& c1, V2& c2) {
    float s, t;
    ClosestSegmentParams(p1, q1, p2, q2, 0.5f, s, t);
    c1 = p1 + (q1 - p1) * s;
    c2 = p2 + (q2 - p2) * t;
}

V2 TieDirection(float tieBreak) {
    return V2(std::cos(tieBreak), std::sin(tieBreak));
}

bool RoundRound(const Footprint& A, const Footprint& B, float tie, V2& n, float& depth) {
    V2 ca, cb;
    ClosestSegmentSegment2(A.a, A.b, B.a, B.b, ca, cb);
    const V2 d = cb - ca;
    const float dist = glm::length(d);
    const float r = A.r + B.r;
    if (dist >= r) return false;
    // Nearly coincident cores give no usable direction, so the tie angle, in radians, supplies
    // one. With radii of 0.5 each and cores 0.8 apart, the depth is 0.2.
    n = dist > kEps ? d / dist : TieDirection(tie);
    depth = r - dist;
    return true;
}

V2 RectLocal(const Footprint& R, V2 p) {
    const V2 d = p - R.c;
    return V2(glm::dot(d, R.ax[0]), glm::dot(d, R.ax[1]));
}

V2 ClosestOnRect(const Footprint& R, V2 p) {
    const V2 l = glm::clamp(RectLocal(R, p), -R.half, R.half);
    return R.c + R.ax[0] * l.x + R.ax[1] * l.y;
}

// Round outline against a rectangle; n points from the rectangle toward the round one.
bool RoundRect(const Footprint& round, const Footprint& R, float tie, V2& n, float& depth) {
    // Alternate closest points between the segment and the rectangle; both are convex, so this
    // settles in a few rounds.
    V2 s = ClosestOnSegment2(round.a, round.b, R.c);
    V2 q = ClosestOnRect(R, s);
    for (int i = 0; i < 4; ++i) {
        s = ClosestOnSegment2(round.a, round.b, q);
        q = ClosestOnRect(R, s);
    }
    const V2 d = s - q;
    const float dist = glm::length(d);
    if (dist > kEps) {
        if (dist >= round.r) return false;
        n = d / dist;
        depth = round.r - dist;
        return true;
    }
    // The core is inside the rectangle: leave by the nearest side.
    const V2 l = RectLocal(R, s);
    // Distances from s to the nearest side along each axis. With half extents (2, 1) and l = (1.5,
    // 0), ex is 0.5 and ez is 1, so the push goes along +ax[0] by 0.5 plus the radius.
    const float ex = R.half.x - std::fabs(l.x), ez = R.half.y - std::fabs(l.y);
    if (R.half.x <= kEps && R.half.y <= kEps) {
        n = TieDirection(tie);
        depth = round.r;
    } else if (ex <= ez) {
        n = R.ax[0] * (l.x >= 0 ? 1.0f : -1.0f);
        depth = ex + round.r;
    } else {
        n = R.ax[1] * (l.y >= 0 ? 1.0f : -1.0f);
        depth = ez + round.r;
    }
    return true;
}

// Half the length of the rectangle's shadow on a unit axis; two such radii minus the centre
// distance along that axis give the overlap.
float RectRadius(const Footprint& R, V2 axis) {
    return R.half.x * std::fabs(glm::dot(R.ax[0], axis)) + R.half.y * std::fabs(glm::dot(R.ax[1], axis));
}

// Separating axis test: convex rectangles are apart exactly when one of their four side directions
// shows a gap. Otherwise the axis of least overlap gives the shortest push. Merely touching counts
// as apart.
bool RectRect(const Footprint& A, const Footprint& B, float tie, V2& n, float& depth) {
    const V2 t = B.c - A.c;
    const V2 axes[4] = {A.ax[0], A.ax[1], B.ax[0], B.ax[1]};
    float best = 1e30f;
    V2 bestAxis(1, 0);
    for (const V2& axis : axes) {
        const float overlap = RectRadius(A, axis) + RectRadius(B, axis) - std::fabs(glm::dot(t, axis));
        if (overlap <= 0) return false;
        if (overlap < best) {
            best = overlap;
            bestAxis = axis;
        }
    }
    const float side = glm::dot(t, bestAxis);
    if (std::fabs(side) > kEps)
        n = side > 0 ? bestAxis : -bestAxis;
    else
        n = glm::dot(TieDirection(tie), bestAxis) >= 0 ? bestAxis : -bestAxis;
    depth = best;
    return true;
}
}  // namespace

Footprint MakeFootprint(const WorldShape& s) {
    Footprint f;
    if (s.kind != ShapeKind::Box) {
        f.a = Flat(s.p0);
        f.b = Flat(s.p1);
        f.r = s.radius;
        return f;
    }
    f.rect = true;
    f.c = Flat(s.center);
    // Drop the most upright axis; the other two span the outline.
    int up = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(s.axes[i].y) > std::fabs(s.axes[up].y)) up = i;
    // The remaining two indices in cyclic order: up = 1 gives 2 and 0.
    const int i0 = (up + 1) % 3, i1 = (up + 2) % 3;
    V2 u = Flat(s.axes[i0]);
    if (glm::length(u) <= kEps) u = V2(1, 0);
    u = glm::normalize(u);
    f.ax[0] = u;
    // Turned from u rather than flattened from the box, because the flattened axes of a tilted box
    // need not stay perpendicular.
    f.ax[1] = V2(-u.y, u.x);
    // Tilt shortens an axis on the ground: a half extent of 2 along (0.8, 0.6, 0) becomes 1.6.
    f.half = V2(s.half[i0] * glm::length(Flat(s.axes[i0])), s.half[i1] * glm::length(Flat(s.axes[i1])));
    return f;
}

bool Penetration(const Footprint& a, const Footprint& b, float tieBreak, glm::vec2& normal, float& depth) {
    if (!a.rect && !b.rect) return RoundRound(a, b, tieBreak, normal, depth);
    if (a.rect && b.rect) return RectRect(a, b, tieBreak, normal, depth);
    // The rectangle is a here, so the normal already runs from a toward b.
    if (a.rect) return RoundRect(b, a, tieBreak, normal, depth);
    if (!RoundRect(a, b, tieBreak, normal, depth)) return false;
    normal = -normal;  // RoundRect points toward the round one, which is a here
    return true;
}

}  // namespace Engine::PhysicsDetail
