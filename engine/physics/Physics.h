#pragma once
#include <limits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

// Queries against the current world's colliders. Colliders that are off, inactive or about to
// be destroyed are never found; triggers are found unless the call (or the settings) say not.
// A ray that starts inside a collider does not hit that collider.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Nearest hit along the ray within maxDistance.
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers, RaycastHit* hit = nullptr,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first (equal distances in creation order of the colliders).
    static std::vector<RaycastHit> RaycastAll(
        Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
        int layerMask = LayerMask::kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = kInfinity, int layerMask = LayerMask::kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching the oriented box, in creation order. A collider is listed once per
    // collider, so an object with two colliders inside can appear twice.
    static std::vector<Collider*> OverlapBox(
        Vec3 center, Vec3 halfExtents, Quat orientation = Quat(1, 0, 0, 0),
        int layerMask = LayerMask::kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(
        Vec3 center, float radius, int layerMask = LayerMask::kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Settings of the current world (gravity, query sync, grid size...).
    static PhysicsSettings& settings();
    static Vec3 gravity() { return settings().gravity; }
    static void SetGravity(Vec3 g) { settings().gravity = g; }
    // Takes the transforms as they stand now for queries that do not sync by themselves.
    static void SyncTransforms();
    // Runs one physics step by hand (tools and tests; the world runs its own each fixed step).
    static void Simulate(float dt);
};

}  // namespace Engine
