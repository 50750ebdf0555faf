/*
 * Answers the world's ray casts and overlaps. Each query checks its input, settles once whether
 * triggers count, and gives ForEachCandidate a grid search and an exact test to run on the
 * candidates. Depending on settings.autoSyncTransforms, these come from the awake colliders with
 * shapes built on the spot, or from the grid with stored shapes. Ties and result order go by
 * serial_, so the order of the search does not show.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
bool FiniteVec(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A usable ray: finite origin, a direction with length, a distance that is not negative.
bool PrepareRay(Vec3 origin, Vec3 direction, float maxDistance, Vec3& dir) {
    const float len = glm::length(direction);
    // The negated comparisons also turn away NaN, which fails every comparison. An infinite
    // maxDistance passes. Direction (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8), so hit
    // distances are in world units.
    if (!FiniteVec(origin) || !(len > 0) || !std::isfinite(len) || !(maxDistance >= 0)) return false;
    dir = direction / len;
    return true;
}
}  // namespace

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction q) const {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && settings.queriesHitTriggers);
}

bool PhysicsWorld::Accepts(const Collider& c, int layerMask, bool triggers) const {
    // Bit gives 0 for a layer outside 0..31, so such a collider is not found even with kAllLayers.
    return (layerMask & LayerMask::Bit(c.layer())) != 0 && (triggers || !c.isTrigger);
}

// Builds the shape from the slot's pose, read only once Inspect has accepted the slot; on false,
// shape is left as it was.
bool PhysicsWorld::FreshShape(size_t slot, PhysicsDetail::WorldShape& shape) {
    if (!Inspect(slot)) return false;
    shape = colliders_[slot].collider->BuildShape(colliders_[slot].pose);
    return true;
}

template <class GridSearch, class Visit>
void PhysicsWorld::ForEachCandidate(int layerMask, bool triggers, GridSearch&& gridSearch, Visit&& visit) {
    // This path never calls gridSearch. One shape is reused for all candidates, so visit must not
    // keep a reference to it.
    if (settings.autoSyncTransforms) {
        PhysicsDetail::WorldShape shape;
        // Asleep means not live; a query puts nothing to sleep.
        awakeColliders_.ForEach([&](size_t slot) {
            Collider* c = colliders_[slot].collider;
            if (Accepts(*c, layerMask, triggers) && FreshShape(slot, shape)) visit(*c, shape);
            return true;
        });
        return;
    }
    // The grid must be ready before the search reads it. Its indices address proxies_ and shapes_
    // alike; a proxy may have no collider, and activity is asked at query time.
    EnsureGrid();
    gridSearch([&](int i) {
        const Proxy& p = proxies_[static_cast<size_t>(i)];
        if (p.collider && Accepts(*p.collider, layerMask, triggers) && p.collider->isActive())
            visit(*p.collider, shapes_[static_cast<size_t>(i)]);
    });
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction q, RaycastHit* hit) {
    Vec3 dir;
    if (!PrepareRay(origin, direction, maxDistance, dir)) return false;
    const bool triggers = HitsTriggers(q);
    RaycastHit best;
    float bestDistance = maxDistance;
    auto test = [&](Collider& c, const PhysicsDetail::WorldShape& shape) {
        float t;
        Vec3 n;
        // The best distance so far is the limit, so later shapes need only match or beat it. With
        // a best of 5 from serial 7, a hit at 5 from serial 3 replaces it and one from serial 9
        // does not.
        if (!PhysicsDetail::Raycast(shape, origin, dir, bestDistance, t, n)) return;
        // Equal distances go to the collider made first, whatever order the search took.
        if (best.collider && (t > bestDistance || (t == bestDistance && c.serial_ > best.collider->serial_)))
            return;
        best = RaycastHit{&c, origin + dir * t, n, t};
        bestDistance = t;
    };
    auto walk = [&](auto&& each) {
        // The limit is a callback, so the walk can read the shrinking bestDistance as hits come
        // in.
        grid_.Walk(origin, dir, maxDistance, each, [&] { return bestDistance; });
    };
    ForEachCandidate(layerMask, triggers, walk, test);
    if (!best.collider) return false;
    // On a miss the caller's hit is left untouched.
    if (hit) *hit = best;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction q) {
    std::vector<RaycastHit> hits;
    Vec3 dir;
    if (!PrepareRay(origin, direction, maxDistance, dir)) return hits;
    const bool triggers = HitsTriggers(q);
    auto test = [&](Collider& c, const PhysicsDetail::WorldShape& shape) {
        float t;
        Vec3 n;
        // Every hit counts, so the limit stays at maxDistance throughout.
        if (PhysicsDetail::Raycast(shape, origin, dir, maxDistance, t, n))
            hits.push_back(RaycastHit{&c, origin + dir * t, n, t});
    };
    auto walk = [&](auto&& each) { grid_.Walk(origin, dir, maxDistance, each, [&] { return maxDistance; }); };
    ForEachCandidate(layerMask, triggers, walk, test);
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->serial_ < b.collider->serial_;
    });
    return hits;
}

std::vector<Collider*> PhysicsWorld::Overlap(const PhysicsDetail::WorldShape& shape, int layerMask,
                                             QueryTriggerInteraction q) {
    std::vector<Collider*> found;
    const bool triggers = HitsTriggers(q);
    const PhysicsDetail::Aabb box = shape.Bounds();
    if (!FiniteVec(box.min) || !FiniteVec(box.max)) return found;
    auto query = [&](auto&& each) { grid_.Query(box, each); };
    ForEachCandidate(layerMask, triggers, query, [&](Collider& c, const PhysicsDetail::WorldShape& s) {
        // The cheap bounds test comes before the exact one; candidates that bypass the grid have
        // had no box test yet.
        if (s.Bounds().Overlaps(box) && PhysicsDetail::Overlap(s, shape)) found.push_back(&c);
    });
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    return found;
}

}  // namespace Engine
