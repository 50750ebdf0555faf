/*
 * Turns transforms and collider values into world-space solids, then answers overlap, containment,
 * nearest-point and ray tests on them. A walk up the transform parents gives a Pose, a frame
 * builder takes its basis, and Place adds its origin to finish the WorldShape. Boxes are tested in
 * their own axes, where they become plain ranges around zero. Spheres and capsules are both a core
 * segment with a radius, a sphere's segment having no length, so one code path mostly serves the
 * two. The functions keep no state, and touching surfaces count as contact.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/SegmentClosest.h"

namespace Engine::PhysicsDetail {

namespace {
constexpr float kEps = 1e-6f;

float Len(Vec3 v) {
    return glm::length(v);
}

// The axes are orthogonal unit vectors, so three dot products undo the rotation and lengths stay
// in world units.
Vec3 ToBoxLocal(const WorldShape& b, Vec3 p) {
    const Vec3 d = p - b.center;
    return Vec3(glm::dot(d, b.axes[0]), glm::dot(d, b.axes[1]), glm::dot(d, b.axes[2]));
}

// Squared distance between segments p1q1 and p2q2.
float SegmentSegmentDist2(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    float s, t;
    // Parallel segments have many closest pairs; starting from s = 0 is enough because only the
    // distance is used here.
    ClosestSegmentParams(p1, q1, p2, q2, 0.0f, s, t);
    const Vec3 diff = (p1 + (q1 - p1) * s) - (p2 + (q2 - p2) * t);
    return glm::dot(diff, diff);
}

// Does the segment a-b (box-local) cross the box [-h, h]?
bool SegmentHitsLocalBox(Vec3 a, Vec3 b, Vec3 h) {
    // [t0, t1] is the part of the segment still inside every slab seen so far; the box is missed
    // once it becomes empty.
    float t0 = 0, t1 = 1;
    const Vec3 d = b - a;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this slab, so dividing by d[i] would be useless: the segment is within the
        // slab for its whole length or not at all.
        if (std::fabs(d[i]) < kEps) {
            if (a[i] < -h[i] || a[i] > h[i]) return false;
            continue;
        }
        // With a = -3, d = 4 and h = 1 the segment is in the slab from u = 0.5 to v = 1.
        float u = (-h[i] - a[i]) / d[i], v = (h[i] - a[i]) / d[i];
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        if (t0 > t1) return false;
    }
    return true;
}

float LocalBoxDist2(Vec3 p, Vec3 h) {
    const Vec3 q = glm::clamp(p, -h, h);
    const Vec3 d = p - q;
    return glm::dot(d, d);
}

// Squared distance from a segment to an oriented box. The distance along the segment is convex,
// so a ternary search finds its minimum once a crossing is ruled out.
float SegmentBoxDist2(Vec3 p0, Vec3 p1, const WorldShape& box) {
    const Vec3 a = ToBoxLocal(box, p0), b = ToBoxLocal(box, p1);
    if (SegmentHitsLocalBox(a, b, box.half)) return 0;
    float lo = 0, hi = 1;
    // Each pass keeps two thirds of the range, so it falls below 1e-4 after about 23 passes,
    // before the cap of 40.
    for (int i = 0; i < 40 && hi - lo > 1e-4f; ++i) {
        const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (LocalBoxDist2(a + (b - a) * m1, box.half) < LocalBoxDist2(a + (b - a) * m2, box.half))
            hi = m2;
        else
            lo = m1;
    }
    const float t = (lo + hi) * 0.5f;
    // The search only approaches 0 and 1, so the end points are measured too; otherwise a nearest
    // end would come out slightly too far.
    return std::min(
        {LocalBoxDist2(a + (b - a) * t, box.half), LocalBoxDist2(a, box.half), LocalBoxDist2(b, box.half)});
}

// Separating-axis test of two oriented boxes (Ericson 4.4.1).
bool BoxBox(const WorldShape& A, const WorldShape& B) {
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(A.axes[i], B.axes[j]);
            // When edges are nearly parallel their cross product is almost zero, and rounding
            // alone could then report a gap. The small addition tips such cases towards overlap.
            AbsR[i][j] = std::fabs(R[i][j]) + kEps;
        }
    const Vec3 tw = B.center - A.center;
    // The offset between centres in A's axes, the frame in which all the tests below are written.
    const float t[3] = {glm::dot(tw, A.axes[0]), glm::dot(tw, A.axes[1]), glm::dot(tw, A.axes[2])};
    const Vec3 a = A.half, b = B.half;
    // A's three face directions: the boxes are apart if the centre offset exceeds the sum of their
    // half widths along one of them.
    for (int i = 0; i < 3; ++i) {
        const float ra = a[i], rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    // The same for B's face directions, with the offset projected through R.
    for (int j = 0; j < 3; ++j) {
        const float ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j], rb = b[j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
    }
    // The nine cross products of an edge of A and an edge of B, which catch boxes that are apart
    // only edge to edge.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
            const float rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

// Solves t * t + 2 * b * t + cc = 0, which holds only for a unit d. From 5 in front of a sphere of
// radius 1, b = -5 and cc = 24, so disc = 1 and t = 4. A start inside gives t = 0, so callers that
// want no hit there must rule it out first.
bool RaySphere(Vec3 o, Vec3 d, Vec3 c, float r, float& t) {
    const Vec3 m = o - c;
    const float b = glm::dot(m, d), cc = glm::dot(m, m) - r * r;
    if (cc > 0 && b > 0) return false;
    const float disc = b * b - cc;
    if (disc < 0) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

bool RayBox(const WorldShape& s, Vec3 o, Vec3 d, float& t, Vec3& normal) {
    const Vec3 lo = ToBoxLocal(s, o);
    const Vec3 ld(glm::dot(d, s.axes[0]), glm::dot(d, s.axes[1]), glm::dot(d, s.axes[2]));
    const Vec3 h = s.half;
    // A start inside or on the surface is no hit, as for the other shapes.
    if (std::fabs(lo.x) <= h.x && std::fabs(lo.y) <= h.y && std::fabs(lo.z) <= h.z) return false;
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ld[i]) < 1e-9f) {
            if (lo[i] < -h[i] || lo[i] > h[i]) return false;
            continue;
        }
        const float t1 = (-h[i] - lo[i]) / ld[i], t2 = (h[i] - lo[i]) / ld[i];
        const float enter = std::min(t1, t2), leave = std::max(t1, t2);
        // The ray is inside the box only after entering its last slab, so the latest entry gives
        // both the distance and the face that was struck.
        if (enter > tmin) {
            tmin = enter;
            axis = i;
            // Moving along the positive axis strikes the negative face, so the normal points back
            // against the ray.
            sign = ld[i] > 0 ? -1.0f : 1.0f;
        }
        tmax = std::min(tmax, leave);
        if (tmin > tmax) return false;
    }
    // A negative entry means the box lies behind the start; no axis at all means the direction is
    // practically zero.
    if (axis < 0 || tmin < 0) return false;
    t = tmin;
    normal = s.axes[axis] * sign;
    return true;
}

// Takes the nearest of three candidates: the two end spheres and the side of the cylinder between
// them.
bool RayCapsule(const WorldShape& s, Vec3 o, Vec3 d, float& t, Vec3& normal) {
    const float r = s.radius;
    const Vec3 closest = ClosestPointOnSegment(s.p0, s.p1, o);
    // Needed before the sphere tests, which would answer 0 for a start inside an end.
    if (glm::dot(o - closest, o - closest) <= r * r) return false;
    float best = std::numeric_limits<float>::infinity();
    float ts;
    if (RaySphere(o, d, s.p0, r, ts) && ts < best) best = ts;
    if (RaySphere(o, d, s.p1, r, ts) && ts < best) best = ts;
    const Vec3 axis = s.p1 - s.p0;
    const float L = Len(axis);
    if (L > kEps) {
        const Vec3 u = axis / L, m = o - s.p0;
        const float md = glm::dot(m, u), dd = glm::dot(d, u);
        // Removing the parts along the axis leaves a ray against a circle. dp is no longer unit
        // length, so A stays in the quadratic.
        const Vec3 dp = d - u * dd, mp = m - u * md;
        const float A = glm::dot(dp, dp), B = glm::dot(mp, dp), C = glm::dot(mp, mp) - r * r;
        const float disc = B * B - A * C;
        if (A > 1e-12f && disc >= 0) {
            const float tc = (-B - std::sqrt(disc)) / A;
            // The quadratic describes an endless cylinder, so its hit counts only between the two
            // ends; past them the spheres decide.
            const float along = md + tc * dd;
            if (tc >= 0 && along >= 0 && along <= L && tc < best) best = tc;
        }
    }
    if (!std::isfinite(best)) return false;
    t = best;
    const Vec3 p = o + d * t;
    const Vec3 n = p - ClosestPointOnSegment(s.p0, s.p1, p);
    const float nl = Len(n);
    // With a zero radius the hit lies on the core segment and gives no outward direction, so the
    // normal faces the ray instead.
    normal = nl > kEps ? n / nl : -d;
    return true;
}

// Unit axis from a basis column, or the matching world axis when the column has no length.
Vec3 AxisOf(Vec3 col, int i) {
    const float l = Len(col);
    if (l > kEps) return col / l;
    Vec3 w(0, 0, 0);
    w[i] = 1;
    return w;
}
}  // namespace

glm::mat3 LocalBasis(const Transform& t) {
    // Scaling the columns after taking the rotation means a point is scaled first and rotated
    // second.
    glm::mat3 local = glm::mat3_cast(t.localRotation());
    const Vec3 s = t.localScale();
    local[0] *= s.x;
    local[1] *= s.y;
    local[2] *= s.z;
    return local;
}

void ApplyLocal(Pose& pose, const Transform& t) {
    const glm::mat3 local = LocalBasis(t);
    pose.origin = local * pose.origin + t.localPosition();
    pose.basis = local * pose.basis;
}

Pose WorldPose(const Transform& t) {
    Pose p;
    // Each parent multiplies from the left, so the walk has to start at the child. A child at x =
    // 1 under an unrotated parent at x = 10 with scale 2 lands at 2 * 1 + 10 = 12.
    for (const Transform* at = &t; at; at = at->parent()) ApplyLocal(p, *at);
    return p;
}

Pose WorldPose(const Transform& t, Vec3& zero, glm::mat3& parentBasis) {
    // ApplyLocal over the walk, with its first terms kept on the way.
    Pose p;
    const glm::mat3 local = LocalBasis(t);
    // For finite values this is zero, but it may be a negative zero, so it is kept for callers
    // that must repeat the sum bit for bit.
    zero = local * p.origin;
    p.origin = zero + t.localPosition();
    p.basis = local * p.basis;
    for (const Transform* at = t.parent(); at; at = at->parent()) {
        const glm::mat3 up = LocalBasis(*at);
        if (at == t.parent()) parentBasis = up;
        p.origin = up * p.origin + at->localPosition();
        p.basis = up * p.basis;
    }
    return p;
}

ShapeFrame BoxFrame(const glm::mat3& basis, Vec3 center, Vec3 size) {
    ShapeFrame f;
    f.kind = ShapeKind::Box;
    f.center = basis * center;
    // Orthonormalise so that a skewed parent still gives a proper box.
    const Vec3 a0 = AxisOf(basis[0], 0);
    Vec3 a1 = basis[1] - a0 * glm::dot(basis[1], a0);
    a1 = Len(a1) > kEps
             ? glm::normalize(a1)
             : glm::normalize(glm::cross(a0, std::fabs(a0.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    // A mirrored basis may have its third column the other way round, which describes the same box
    // because the extents are symmetric.
    const Vec3 a2 = glm::cross(a0, a1);
    f.axes[0] = a0;
    f.axes[1] = a1;
    f.axes[2] = a2;
    // The axes are unit length, so scale goes into the extents: size 2 under scale 3 gives a half
    // extent of 3.
    f.half = glm::abs(size) * 0.5f * Vec3(Len(basis[0]), Len(basis[1]), Len(basis[2]));
    return f;
}

ShapeFrame SphereFrame(const glm::mat3& basis, Vec3 center, float radius) {
    ShapeFrame f;
    f.kind = ShapeKind::Sphere;
    f.center = basis * center;
    // The largest scale wins, so the shape remains a sphere: radius 0.5 under scale (1, 2, 3)
    // becomes 1.5.
    const float scale = std::max({Len(basis[0]), Len(basis[1]), Len(basis[2])});
    f.radius = std::fabs(radius) * scale;
    return f;
}

ShapeFrame CapsuleFrame(const glm::mat3& basis, Vec3 center, float radius, float height, int direction) {
    const int d = std::clamp(direction, 0, 2);
    ShapeFrame f;
    f.kind = ShapeKind::Capsule;
    f.center = basis * center;
    const Vec3 along = basis[d];
    const float alongLen = Len(along);
    const Vec3 axis = AxisOf(along, d);
    const float across = std::max(Len(basis[(d + 1) % 3]), Len(basis[(d + 2) % 3]));
    f.radius = std::fabs(radius) * across;
    // The height includes the round ends and cannot be less than the diameter. Unscaled, height 2
    // and radius 0.5 give a reach of 0.5; height 1 and radius 1 give a reach of 0, which is a
    // sphere.
    const float halfHeight = std::max(std::fabs(height) * 0.5f * alongLen, f.radius);
    f.reach = axis * (halfHeight - f.radius);
    return f;
}

WorldShape MakeBox(const Pose& pose, Vec3 center, Vec3 size) {
    return Place(BoxFrame(pose.basis, center, size), pose.origin);
}

WorldShape MakeSphere(const Pose& pose, Vec3 center, float radius) {
    return Place(SphereFrame(pose.basis, center, radius), pose.origin);
}

WorldShape MakeCapsule(const Pose& pose, Vec3 center, float radius, float height, int direction) {
    return Place(CapsuleFrame(pose.basis, center, radius, height, direction), pose.origin);
}

WorldShape MakeWorldBox(Vec3 center, Vec3 halfExtents, Quat rotation) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = s.p0 = s.p1 = center;
    // Normalised because the box tests take the axes to be unit length.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    s.axes[0] = m[0];
    s.axes[1] = m[1];
    s.axes[2] = m[2];
    s.half = glm::abs(halfExtents);
    return s;
}

Vec3 ClosestPointOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    const Vec3 ab = b - a;
    const float l2 = glm::dot(ab, ab);
    // Spheres arrive here with a equal to b, and the division below would be by zero.
    if (l2 <= 1e-12f) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f);
}

Vec3 ClosestPoint(const WorldShape& s, Vec3 p) {
    if (s.kind == ShapeKind::Box) {
        const Vec3 l = ToBoxLocal(s, p);
        Vec3 q = s.center;
        for (int i = 0; i < 3; ++i) q += s.axes[i] * std::clamp(l[i], -s.half[i], s.half[i]);
        return q;
    }
    const Vec3 c = ClosestPointOnSegment(s.p0, s.p1, p);
    const Vec3 v = p - c;
    const float d = Len(v);
    // Besides returning inside points unchanged, this leaves d above zero for the division.
    if (d <= s.radius) return p;
    return c + v * (s.radius / d);
}

bool Contains(const WorldShape& s, Vec3 p) {
    if (s.kind == ShapeKind::Box) {
        const Vec3 l = glm::abs(ToBoxLocal(s, p));
        return l.x <= s.half.x && l.y <= s.half.y && l.z <= s.half.z;
    }
    const Vec3 v = p - ClosestPointOnSegment(s.p0, s.p1, p);
    return glm::dot(v, v) <= s.radius * s.radius;
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    const bool aBox = a.kind == ShapeKind::Box, bBox = b.kind == ShapeKind::Box;
    if (aBox && bBox) return BoxBox(a, b);
    // A round shape meets the box when its core segment comes within its radius; squares are
    // compared to avoid a root.
    if (aBox) return SegmentBoxDist2(b.p0, b.p1, a) <= b.radius * b.radius;
    if (bBox) return SegmentBoxDist2(a.p0, a.p1, b) <= a.radius * a.radius;
    const float r = a.radius + b.radius;
    return SegmentSegmentDist2(a.p0, a.p1, b.p0, b.p1) <= r * r;
}

// The outputs are written only on a hit, so a caller can keep its earlier values after a miss. dir
// must be unit length for t to compare with maxDistance.
bool Raycast(const WorldShape& s, Vec3 origin, Vec3 dir, float maxDistance, float& distance, Vec3& normal) {
    float t = 0;
    Vec3 n(0, 0, 0);
    bool hit = false;
    switch (s.kind) {
        case ShapeKind::Box:
            hit = RayBox(s, origin, dir, t, n);
            break;
        case ShapeKind::Sphere:
            // RaySphere would report a start inside as a hit at 0.
            if (glm::dot(origin - s.center, origin - s.center) <= s.radius * s.radius) return false;
            hit = RaySphere(origin, dir, s.center, s.radius, t);
            if (hit) n = s.radius > kEps ? (origin + dir * t - s.center) / s.radius : -dir;
            break;
        case ShapeKind::Capsule:
            hit = RayCapsule(s, origin, dir, t, n);
            break;
    }
    if (!hit || t > maxDistance) return false;
    distance = t;
    normal = n;
    return true;
}

}  // namespace Engine::PhysicsDetail
