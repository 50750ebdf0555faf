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
// pose := t's local position, rotation and scale applied after pose (walking up to the root).
void ApplyLocal(Pose& pose, const Transform& t);
Pose WorldPose(const Transform& t);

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

    Aabb Bounds() const;
    void Translate(Vec3 d);
};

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
