#include <algorithm>
#include <cmath>

#include "engine/base/Prefetch.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {
using PhysicsDetail::Footprint;

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Footprint Shifted(Footprint f, Vec3 d) {
    const glm::vec2 o(d.x, d.z);
    f.a += o;
    f.b += o;
    f.c += o;
    return f;
}

// A direction for bodies standing exactly on top of each other, different for every pair so a
// heap of clones spreads out instead of sliding away in one line.
float TieAngle(uint32_t a, uint32_t b) {
    uint32_t h = a * 2654435761u ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
    h ^= h >> 16;
    h *= 0x45d9f3bu;
    h ^= h >> 16;
    return static_cast<float>(h) * (6.2831853f / 4294967296.0f);
}

}  // namespace

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    Integrate(dt);
    SyncTransforms();
    FindPairs();
    // Queries through the grid refill it when they need it.
    if (Separate()) gridStale_ = true;
    FindContacts();
    contacts_.EndStep();
    contacts_.Dispatch();
}

void PhysicsWorld::FindContacts() {
    contacts_.BeginStep();
    // The trigger pairs, in their order, picked out without a branch per pair: most pairs are
    // solid, and which ones are not follows no pattern.
    triggerPairs_.resize(pairs_.size());
    size_t n = 0;
    for (const Pair& p : pairs_) {
        triggerPairs_[n] = p;
        n += p.trigger;
    }
    triggerPairs_.resize(n);
    // Their shapes and proxies are asked for ahead.
    touching_.clear();
    const auto side = [&](size_t i) {
        const Proxy& p = proxies_[i];
        return ContactTracker::Side{p.collider, p.serial, p.enableEpoch};
    };
    for (size_t k = 0; k < n; ++k) {
        if (k + kPrefetchFar < n)
            for (int i : {triggerPairs_[k + kPrefetchFar].a, triggerPairs_[k + kPrefetchFar].b}) {
                Prefetch(&proxies_[static_cast<size_t>(i)].collider,
                         sizeof(Collider*) + 2 * sizeof(uint32_t));
                Prefetch(&shapes_[static_cast<size_t>(i)], sizeof(shapes_[0]));
            }
        const size_t a = static_cast<size_t>(triggerPairs_[k].a), b = static_cast<size_t>(triggerPairs_[k].b);
        if (PhysicsDetail::Overlap(shapes_[a], shapes_[b]))
            touching_.push_back(TouchingPair{side(a), side(b)});
    }
    // The contact table's slots, found from the serials, are asked for ahead too.
    const size_t m = touching_.size();
    for (size_t k = 0; k < m; ++k) {
        if (k + kPrefetchNear < m)
            contacts_.PrefetchLookup(touching_[k + kPrefetchNear].a, touching_[k + kPrefetchNear].b);
        contacts_.Touch(touching_[k].a, touching_[k].b);
    }
}

void PhysicsWorld::Integrate(float dt) {
    if (dt <= 0) return;
    freshBodiesAt_ = ++steps_;
    awakeBodies_.ForEach([&](size_t slot) {
        PrefetchBody(slot);
        BodyEntry& e = bodies_[slot];
        Rigidbody* b = e.body;
        // Inactive or going: asleep until its object is activated again.
        if (b->markedForDestroy() || !Attached(e, *b) || !e.object->activeInHierarchy()) return false;
        // Not going (just read), so it moves unless kinematic; the sync after this walk takes these.
        e.dynamic = !b->isKinematic;
        e.inverseMass = e.dynamic ? InverseMass(*b) : 0.f;
        e.steppedAt = freshBodiesAt_;
        // Kinematic, or its object or a parent going to be destroyed: it stays where it is, but
        // it may be moved out from under that parent.
        if (b->isKinematic || e.object->markedForDestroy()) return true;
        for (const Transform* p = e.transform->parent(); p; p = p->parent())
            if (p->gameObject()->markedForDestroy()) return true;
        if (b->useGravity) b->velocity += settings.gravity * dt;
        // A broken velocity would poison the transform for good; leave the body where it is.
        if (!Finite(b->velocity) || !Finite(b->angularVelocity)) return true;
        Transform& t = *e.transform;
        if (b->velocity != Vec3(0)) t.SetPosition(t.position() + b->velocity * dt);
        const float w = glm::length(b->angularVelocity);
        if (w > 0)
            t.SetRotation(glm::normalize(glm::angleAxis(w * dt, b->angularVelocity / w) * t.rotation()));
        return true;
    });
}

void PhysicsWorld::PrefetchPushedTransform(size_t slot) const {
    // Only the transform is read, and only of a body that was pushed.
    const size_t ahead = slot + kPrefetchFar;
    if (ahead >= bodies_.size() || bodyDelta_[ahead] == Vec3(0)) return;
    if (const Transform* t = bodies_[ahead].transform) t->PrefetchPose();
}

void PhysicsWorld::PrefetchBody(size_t slot) const {
    if (slot + kPrefetchFar >= bodies_.size()) return;
    const BodyEntry& ahead = bodies_[slot + kPrefetchFar];
    // What the walk reads of the body: its destruction mark, which lies just before the velocity,
    // through the mass.
    const char* from = reinterpret_cast<const char*>(&ahead.body->velocity) - 1;
    Prefetch(from, static_cast<size_t>(reinterpret_cast<const char*>(&ahead.body->mass + 1) - from));
    if (!ahead.object) return;
    Prefetch(ahead.object, 40);
    ahead.transform->PrefetchPose();
}

void PhysicsWorld::FindPairs() {
    pairs_.clear();
    // The pair order decides the order of the pushes and of the trigger events, so the finder
    // hands out exactly what the grid would; the grid itself serves the layouts it does not take.
    const bool finder = pairFinder_.Run(grid_);
    for (size_t ui = 0; ui < proxies_.size(); ++ui) {
        const int i = static_cast<int>(ui);
        const Proxy& P = proxies_[ui];
        if (!P.body) continue;
        // Only colliders with a body look for partners: two without one never meet. A pair of
        // two with bodies is taken from the side made first in this list, so the grid leaves out
        // the ones with bodies before this one, and those whose boxes miss this one's.
        auto take = [&](int j) {
            if (j == i) return;
            const Proxy& Q = proxies_[static_cast<size_t>(j)];
            if (Q.body && (Q.body == P.body || j < i)) return;
            if (!P.box.Overlaps(Q.box)) return;
            const bool trigger = P.trigger || Q.trigger;
            if (!trigger && !P.dynamic && !Q.dynamic) return;
            // Solids that only touch in height (a unit standing on the floor) never push.
            if (!trigger && std::min(P.box.max.y, Q.box.max.y) <= std::max(P.box.min.y, Q.box.min.y)) return;
            pairs_.push_back(Pair{std::min(i, j), std::max(i, j), trigger});
        };
        if (finder && pairFinder_.Answered(i))
            pairFinder_.Found(i, take);
        else
            grid_.QueryAfter(P.box, i, take);
    }
}

bool PhysicsWorld::Separate() {
    bool anySolid = false;
    for (const Pair& p : pairs_) anySolid |= !p.trigger;
    if (!anySolid || settings.separationIterations <= 0) return false;

    footprints_.resize(proxies_.size());
    footprintMade_.assign(proxies_.size(), 0);
    pushes_.clear();
    // An upright capsule's or a sphere's outline is a circle: its centre and radius are read
    // straight from the shape, as MakeFootprint would copy them. Other outlines are made once.
    auto circle = [](const PhysicsDetail::WorldShape& s) {
        return s.kind != PhysicsDetail::ShapeKind::Box && s.p0.x == s.p1.x && s.p0.z == s.p1.z;
    };
    for (const Pair& p : pairs_) {
        if (p.trigger) continue;
        const Proxy& A = proxies_[static_cast<size_t>(p.a)];
        const Proxy& B = proxies_[static_cast<size_t>(p.b)];
        const float yOverlap = std::min(A.box.max.y, B.box.max.y) - std::max(A.box.min.y, B.box.min.y);
        if (yOverlap <= 0) continue;
        const float wA = A.dynamic ? A.inverseMass : 0, wB = B.dynamic ? B.inverseMass : 0;
        if (wA + wB <= 0) continue;
        const PhysicsDetail::WorldShape& sa = shapes_[static_cast<size_t>(p.a)];
        const PhysicsDetail::WorldShape& sb = shapes_[static_cast<size_t>(p.b)];
        const bool circles = circle(sa) && circle(sb);
        if (!circles)
            for (int k : {p.a, p.b})
                if (!footprintMade_[static_cast<size_t>(k)]) {
                    footprints_[static_cast<size_t>(k)] =
                        PhysicsDetail::MakeFootprint(shapes_[static_cast<size_t>(k)]);
                    footprintMade_[static_cast<size_t>(k)] = 1;
                }
        // Written field by field into its place: a whole pair built apart and copied in waits on
        // its own narrow stores.
        Push& push = pushes_.emplace_back();
        push.a = p.a;
        push.b = p.b;
        // A side that does not move is read where it stands: a body going to be destroyed sleeps,
        // so its slot's offset is whatever an earlier step left there.
        push.slotA = A.dynamic ? A.bodySlot : -1;
        push.slotB = B.dynamic ? B.bodySlot : -1;
        push.dynamicA = A.dynamic;
        push.dynamicB = B.dynamic;
        push.circles = circles;
        push.yOverlap = yOverlap;
        push.shareA = wA / (wA + wB);
        push.shareB = wB / (wA + wB);
        // Two circles need the tie direction only when their centres meet, which is rare.
        push.tie = circles ? 0.f : TieAngle(A.collider->serial_, B.collider->serial_);
        push.centreA = glm::vec2(sa.p0.x, sa.p0.z);
        push.centreB = glm::vec2(sb.p0.x, sb.p0.z);
        push.reach = sa.radius + sb.radius;
    }
    // Only bodies in a pair are pushed, and those are live, so awake: only their entries are read.
    bodyDelta_.resize(bodies_.size());
    awakeBodies_.ForEach([&](size_t slot) {
        bodyDelta_[slot] = Vec3(0);
        return true;
    });
    auto delta = [&](int slot) { return slot >= 0 ? bodyDelta_[static_cast<size_t>(slot)] : Vec3(0); };

    bool moved = false;
    for (int iter = 0; iter < settings.separationIterations; ++iter) {
        for (const Push& p : pushes_) {
            glm::vec2 n;
            float depth;
            const Vec3 da = delta(p.slotA), db = delta(p.slotB);
            if (p.circles) {
                // Two circles, as upright units are: the common case, done directly.
                const glm::vec2 d = (p.centreB + glm::vec2(db.x, db.z)) - (p.centreA + glm::vec2(da.x, da.z));
                const float r = p.reach, d2 = glm::dot(d, d);
                if (d2 >= r * r) continue;
                const float dist = std::sqrt(d2);
                if (dist > 1e-6f)
                    n = d / dist;
                else {
                    const float angle = TieAngle(proxies_[static_cast<size_t>(p.a)].collider->serial_,
                                                 proxies_[static_cast<size_t>(p.b)].collider->serial_);
                    n = glm::vec2(std::cos(angle), std::sin(angle));
                }
                depth = r - dist;
            } else if (!PhysicsDetail::Penetration(Shifted(footprints_[static_cast<size_t>(p.a)], da),
                                                   Shifted(footprints_[static_cast<size_t>(p.b)], db), p.tie,
                                                   n, depth)) {
                continue;
            }
            // Less overlap in height than on the ground: one stands on the other (a unit on the
            // floor), which is not ours to resolve.
            if (depth > p.yOverlap) continue;
            const Vec3 push(n.x * depth, 0, n.y * depth);
            if (p.dynamicA) bodyDelta_[static_cast<size_t>(p.slotA)] -= push * p.shareA;
            if (p.dynamicB) bodyDelta_[static_cast<size_t>(p.slotB)] += push * p.shareB;
            moved = true;
        }
    }
    if (!moved) return false;
    awakeBodies_.ForEach([&](size_t slot) {
        PrefetchPushedTransform(slot);
        const Vec3 d = bodyDelta_[slot];
        if (d == Vec3(0)) return true;
        // The entry's transform once the body has been seen on its object: no load of the body.
        const BodyEntry& e = bodies_[slot];
        Transform& t = e.transform ? *e.transform : e.body->transform();
        t.SetPosition(t.position() + d);
        return true;
    });
    for (size_t i = 0; i < proxies_.size(); ++i) {
        Proxy& p = proxies_[i];
        if (!p.body || !p.dynamic) continue;
        const Vec3 d = bodyDelta_[static_cast<size_t>(p.bodySlot)];
        if (d == Vec3(0)) continue;
        shapes_[i].Translate(d);
        p.box.min += d;
        p.box.max += d;
    }
    return true;
}

}  // namespace Engine
