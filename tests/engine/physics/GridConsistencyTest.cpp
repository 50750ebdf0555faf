// The grid must never change an answer: with many random shapes, queries through the grid agree
// with queries that test every collider, and the contacts found in a step are exactly the pairs
// that overlap.
#include <random>

#include "engine/core/EulerAngles.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

// A crowded random scene that the tests query twice, once per way of searching, or check pair by
// pair after a step.
class GridConsistency : public PhysicsTests::PhysicsTest {
protected:
    // A fixed seed repeats the run. The scene and the queries draw from this one generator, so an
    // extra draw anywhere changes all that follows it.
    std::mt19937 rng{12345};
    std::vector<Collider*> all;

    float U(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    int I(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    Quat AnyTurn() { return Euler({U(-180, 180), U(-180, 180), U(-180, 180)}); }
    // Braces evaluate the draws from left to right; arguments in parentheses have no fixed order,
    // so there the axes may swap draws between compilers.
    Vec3 Anywhere() { return {U(-30, 30), U(-2, 2), U(-30, 30)}; }

    void SetUp() override {
        std::vector<Transform*> parents;
        for (int i = 0; i < 12; ++i) {
            GameObject* p = Object("parent" + std::to_string(i), Anywhere());
            p->transform().SetRotation(AnyTurn());
            // One factor for all axes: an uneven scale on a parent would shear the turned children
            // below it.
            p->transform().SetLocalScale(Vec3(U(0.5f, 2)));
            // Every second parent has a body, so some children ride on a body that is not their
            // own and siblings can share one.
            if (i % 2 == 0) p->AddComponent<Rigidbody>()->isKinematic = true;
            parents.push_back(&p->transform());
        }
        for (int i = 0; i < 320; ++i) {
            // About one collider in five gets a parent; the rest stand at the root.
            Transform* parent = I(0, 4) == 0 ? parents[static_cast<size_t>(I(0, 11))] : nullptr;
            GameObject* go = Object("c" + std::to_string(i), Anywhere(), parent);
            go->transform().SetRotation(AnyTurn());
            go->transform().SetLocalScale(I(0, 1) ? Vec3(U(0.5f, 2))
                                                  : Vec3(U(0.5f, 2), U(0.5f, 2), U(0.5f, 2)));
            // The same layers that the masks in AnyMask pick from, so masks really do leave
            // colliders out.
            go->layer = std::array<int, 3>{0, 8, 9}[static_cast<size_t>(I(0, 2))];
            Collider* c = nullptr;
            switch (I(0, 2)) {
                case 0: {
                    auto* b = go->AddComponent<BoxCollider>();
                    b->size = {U(0.2f, 3), U(0.2f, 3), U(0.2f, 3)};
                    b->center = {U(-0.5f, 0.5f), 0, U(-0.5f, 0.5f)};
                    c = b;
                    break;
                }
                case 1: {
                    auto* s = go->AddComponent<SphereCollider>();
                    s->radius = U(0.2f, 1.5f);
                    c = s;
                    break;
                }
                default: {
                    auto* k = go->AddComponent<CapsuleCollider>();
                    k->radius = U(0.2f, 1);
                    k->height = U(0.5f, 4);
                    k->direction = I(0, 2);
                    c = k;
                }
            }
            c->isTrigger = I(0, 3) == 0;
            // Colliders under a parent get no body of their own. About half the others stay
            // without one too, which gives pairs where neither side has a body.
            if (!parent && I(0, 1) == 0) go->AddComponent<Rigidbody>()->isKinematic = true;
            all.push_back(c);
        }
        // Large ones that the grid keeps aside.
        BoxCollider* floor = Box("floor", {0, -3, 0}, {70, 0.5f, 70}, true);
        BoxCollider* wall = Box("wall", {0, 0, 10}, {50, 3, 0.5f});
        wall->transform().SetRotation(Euler({0, 30, 0}));
        // The big ones join the list as well, so the pair check below covers them against
        // everything else.
        all.push_back(floor);
        all.push_back(wall);
    }

    int AnyMask() {
        switch (I(0, 3)) {
            case 0:
                return LayerMask::kAllLayers;
            case 1:
                return LayerMask::Bit(8);
            case 2:
                return LayerMask::Bit(0) | LayerMask::Bit(9);
            default:
                return LayerMask::kDefaultRaycastLayers;
        }
    }
    // Switches between the two ways of searching. With automatic syncing off, the grid holds what
    // the last sync saw, so it is synced here by hand before any query.
    void Mode(bool grid) {
        Physics::settings().autoSyncTransforms = !grid;
        if (grid) Physics::SyncTransforms();
    }
};

TEST_F(GridConsistency, RaysAgreeWithTestingEveryCollider) {
    int hits = 0;
    for (int n = 0; n < 400; ++n) {
        const Vec3 origin(U(-40, 40), U(-6, 6), U(-40, 40));
        Vec3 dir(U(-1, 1), U(-1, 1), U(-1, 1));
        if (n % 10 == 0) dir = {0, -1, 0};  // straight down, like a pick from above
        // Every seventh ray has no end, so the walk through the grid must stop by itself.
        const float length = n % 7 == 0 ? Physics::kInfinity : U(1, 90);
        const int mask = AnyMask();
        const auto q = n % 3 == 0 ? QueryTriggerInteraction::Ignore : QueryTriggerInteraction::UseGlobal;
        RaycastHit a, b;
        Mode(false);
        const bool hitA = Physics::Raycast(origin, dir, length, mask, &a, q);
        const auto allA = Physics::RaycastAll(origin, dir, length, mask, q);
        Mode(true);
        const bool hitB = Physics::Raycast(origin, dir, length, mask, &b, q);
        const auto allB = Physics::RaycastAll(origin, dir, length, mask, q);
        // The same ray is asked both ways with nothing moved in between. A mismatch ends the test
        // here, as comparing the hit details would then mean nothing.
        ASSERT_EQ(hitA, hitB) << "ray " << n;
        if (hitA) {
            ++hits;
            EXPECT_EQ(a.collider, b.collider) << "ray " << n;
            EXPECT_FLOAT_EQ(a.distance, b.distance) << "ray " << n;
        }
        // Must stop on unequal sizes, since the loop below indexes both lists by the length of the
        // first. It compares place by place, so the order of the hits has to agree too.
        ASSERT_EQ(allA.size(), allB.size()) << "ray " << n;
        for (size_t i = 0; i < allA.size(); ++i) EXPECT_EQ(allA[i].collider, allB[i].collider) << "ray " << n;
    }
    // Guards against agreement by default: if nearly all rays missed, the comparisons above would
    // prove little.
    EXPECT_GT(hits, 100) << "the rays should hit something often";
}

TEST_F(GridConsistency, OverlapsAgreeWithTestingEveryCollider) {
    size_t found = 0;
    for (int n = 0; n < 300; ++n) {
        const Vec3 centre = Anywhere();
        const int mask = AnyMask();
        std::vector<Collider*> a, b;
        if (n % 2) {
            const Vec3 half(U(0.1f, 4), U(0.1f, 4), U(0.1f, 4));
            const Quat turn = AnyTurn();
            Mode(false);
            a = Physics::OverlapBox(centre, half, turn, mask);
            Mode(true);
            b = Physics::OverlapBox(centre, half, turn, mask);
        } else {
            const float r = U(0.1f, 5);
            Mode(false);
            a = Physics::OverlapSphere(centre, r, mask);
            Mode(true);
            b = Physics::OverlapSphere(centre, r, mask);
        }
        // Compares the vectors element by element, so both ways must also return the colliders in
        // the same order.
        ASSERT_EQ(a, b) << "overlap " << n;
        found += a.size();
    }
    EXPECT_GT(found, 300u);
}

TEST_F(GridConsistency, StepFindsExactlyTheOverlappingTriggerPairs) {
    // The bodies here are all kinematic and have no velocity set, so the step moves nothing and
    // the shapes read below are those it worked with.
    Step();
    auto& physics = PhysicsWorld::Current();
    int expected = 0;
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            Collider* a = all[i];
            Collider* b = all[j];
            Rigidbody* ra = a->attachedRigidbody();
            Rigidbody* rb = b->attachedRigidbody();
            // A pair can touch if at least one side has a body, the two do not ride on the same
            // one, and at least one is a trigger. Two children of one parent with a body are
            // therefore left out, however much they overlap.
            const bool eligible = (ra || rb) && ra != rb && (a->isTrigger || b->isTrigger);
            const bool want = eligible && PhysicsDetail::Overlap(a->WorldShape(), b->WorldShape());
            expected += want;
            EXPECT_EQ(physics.Touching(*a, *b), want)
                << a->gameObject()->name << " / " << b->gameObject()->name;
        }
    // Each of the 322 * 321 / 2 = 51681 pairs was checked above; the total also rules out a
    // contact counted twice.
    EXPECT_EQ(physics.contactCount(), static_cast<size_t>(expected));
    EXPECT_GT(expected, 50);
}

}  // namespace
