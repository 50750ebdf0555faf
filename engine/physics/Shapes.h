#pragma once
// World-space collider shapes and the exact tests between them. Internal to physics.
#include <cstdint>

#include "engine/base/Math.h"

namespace Engine {
class Transform;
}

namespace Engine::PhysicsDetail {

// A transform's world matrix without the projective row: basis columns carry rotation and scale.
struct Pose {
    glm::mat3 basis{1.0f};
    Vec3 origin{0, 0, 0};
    Vec3 Point(Vec3 local) const { return basis * local + origin; }
};
// t's local rotation and scale as a basis (its columns are the rotated axes times the scale).
glm::mat3 LocalBasis(const Transform& t);
// pose := t's local position, rotation and scale applied after pose (walking up to the root).
void ApplyLocal(Pose& pose, const Transform& t);
Pose WorldPose(const Transform& t);
// WorldPose, giving also what lets a later pose with the same bases be composed from the
// origins alone: t's local basis times the zero origin (the first term of the origin), and the
// local basis of t's parent (kept only when there is one).
Pose WorldPose(const Transform& t, Vec3& zero, glm::mat3& parentBasis);

struct Aabb {
    Vec3 min{0, 0, 0}, max{0, 0, 0};
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
};

enum class ShapeKind : uint8_t { Box, Sphere, Capsule };

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vec3 center{0, 0, 0};                           // box and sphere centre, capsule mid-point
    Vec3 axes[3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box: unit axes
    Vec3 half{0, 0, 0};                             // box: half extents along its axes
    Vec3 p0{0, 0, 0}, p1{0, 0, 0};                  // capsule core segment; sphere: both the centre
    float radius = 0;                               // sphere and capsule

    Aabb Bounds() const {
        if (kind == ShapeKind::Box) {
            const Vec3 e =
                glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
            return {center - e, center + e};
        }
        const Vec3 r(radius);
        return {glm::min(p0, p1) - r, glm::max(p0, p1) + r};
    }
    void Translate(Vec3 d) {
        center += d;
        p0 += d;
        p1 += d;
    }
};

// What of a collider's world shape follows from the pose's basis and the collider's own values
// alone. Placed at the pose's origin it is the shape the builders below make, bit for bit, so a
// shape that only moved is placed again without building it.
struct ShapeFrame {
    ShapeKind kind = ShapeKind::Sphere;
    Vec3 center{0, 0, 0};                           // the basis times the collider's centre
    Vec3 reach{0, 0, 0};                            // capsule: from the mid-point to p1
    Vec3 axes[3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box
    Vec3 half{0, 0, 0};                             // box
    float radius = 0;                               // sphere and capsule
};
ShapeFrame BoxFrame(const glm::mat3& basis, Vec3 center, Vec3 size);
ShapeFrame SphereFrame(const glm::mat3& basis, Vec3 center, float radius);
ShapeFrame CapsuleFrame(const glm::mat3& basis, Vec3 center, float radius, float height, int direction);
// A collider's own local values that its shape is made from, as one block compared bit for bit.
struct ShapeInputs {
    Vec3 center{0, 0, 0};
    Vec3 size{0, 0, 0};
    float radius = 0;
    float height = 0;
    int direction = 0;
};
// Writes every field of `shape`: the frame put at `origin`.
inline void Place(const ShapeFrame& f, Vec3 origin, WorldShape& s) {
    s.kind = f.kind;
    s.center = f.center + origin;
    s.axes[0] = f.axes[0];
    s.axes[1] = f.axes[1];
    s.axes[2] = f.axes[2];
    s.half = f.half;
    s.radius = f.radius;
    if (f.kind == ShapeKind::Capsule) {
        s.p0 = s.center - f.reach;
        s.p1 = s.center + f.reach;
    } else {
        s.p0 = s.p1 = s.center;
    }
}
inline WorldShape Place(const ShapeFrame& frame, Vec3 origin) {
    WorldShape s;
    Place(frame, origin, s);
    return s;
}

// Builders from a world pose and the collider's local values (as the colliders declare them).
WorldShape MakeBox(const Pose& pose, Vec3 center, Vec3 size);
WorldShape MakeSphere(const Pose& pose, Vec3 center, float radius);
WorldShape MakeCapsule(const Pose& pose, Vec3 center, float radius, float height, int direction);
// An oriented box straight from world values (queries).
WorldShape MakeWorldBox(Vec3 center, Vec3 halfExtents, Quat rotation);

Vec3 ClosestPointOnSegment(Vec3 a, Vec3 b, Vec3 p);
// The point of the solid shape nearest to p; p itself when it is inside.
Vec3 ClosestPoint(const WorldShape& s, Vec3 p);
bool Contains(const WorldShape& s, Vec3 p);
// Do the two solids touch or overlap?
bool Overlap(const WorldShape& a, const WorldShape& b);

// First entry of the ray (unit direction) into the solid within maxDistance. A ray that starts
// inside the shape does not hit it.
bool Raycast(const WorldShape& s, Vec3 origin, Vec3 dir, float maxDistance, float& distance, Vec3& normal);

}  // namespace Engine::PhysicsDetail
