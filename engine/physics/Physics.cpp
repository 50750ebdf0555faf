/*
 * Static front to physics: each call fetches the current world through PhysicsWorld::Current() and
 * passes its arguments on, so nothing is kept here between calls. The overlap calls first turn
 * their arguments into a world shape and then share one Overlap.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, RaycastHit* hit,
                      QueryTriggerInteraction triggers) {
    // The world normalises the direction, so its length does not stretch the ray: direction (0, 0,
    // 5) with maxDistance 10 reaches 10 units, not 50.
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Overlap(PhysicsDetail::MakeWorldBox(center, halfExtents, orientation),
                                           layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // No object's transform applies here, so the sphere is built with a default Pose.
    return PhysicsWorld::Current().Overlap(PhysicsDetail::MakeSphere(PhysicsDetail::Pose{}, center, radius),
                                           layerMask, triggers);
}

PhysicsSettings& Physics::settings() {
    // The reference belongs to the world that is current at this call; fetch it again rather than
    // keep it across a change of world.
    return PhysicsWorld::Current().settings;
}
void Physics::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}
void Physics::Simulate(float dt) {
    PhysicsWorld::Current().Step(dt);
}

}  // namespace Engine
