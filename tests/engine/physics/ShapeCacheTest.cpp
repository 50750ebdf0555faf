// A collider keeps its last world shape for the queries: whatever changed in between, what it
// answers must be bit for bit what a build from the transforms as they stand gives.
#include <cstring>
#include <functional>

#include "engine/core/EulerAngles.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

// Stricter than ==: 0.0 and -0.0 differ here, while two NaNs with the same bits are equal.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
bool SameBits(Vec3 a, Vec3 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// Field by field: the struct has padding, which memcmp would read.
void ExpectSameShape(const PhysicsDetail::WorldShape& got, const PhysicsDetail::WorldShape& want,
                     const std::string& what) {
    // EXPECT and not ASSERT, so one run reports each field that differs.
    EXPECT_EQ(got.kind, want.kind) << what;
    EXPECT_TRUE(SameBits(got.center, want.center)) << what;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameBits(got.axes[i], want.axes[i])) << what << " axis " << i;
    EXPECT_TRUE(SameBits(got.half, want.half)) << what;
    EXPECT_TRUE(SameBits(got.p0, want.p0)) << what;
    EXPECT_TRUE(SameBits(got.p1, want.p1)) << what;
    EXPECT_TRUE(SameBits(got.radius, want.radius)) << what;
}

// The reference answer: takes the world pose as it is at this moment and builds the shape from it,
// without asking for the kept one.
PhysicsDetail::WorldShape Rebuilt(const Collider& c) {
    return c.BuildShape(PhysicsDetail::WorldPose(c.transform()));
}

// The answers of every query that goes through the kept shape, against the same maths on a
// shape built afresh.
void ExpectAnswersAsRebuilt(const Collider& c, const std::string& what) {
    const PhysicsDetail::WorldShape fresh = Rebuilt(c);
    ExpectSameShape(c.WorldShape(), fresh, what);
    // The points are fixed in the world while the colliders move, so they meet each shape from
    // different sides and distances.
    for (Vec3 p : {Vec3(3, 1, -2), Vec3(-0.3f, 0.7f, 0.2f), Vec3(0, 40, 0)})
        EXPECT_TRUE(SameBits(c.ClosestPoint(p), PhysicsDetail::ClosestPoint(fresh, p))) << what;
    const PhysicsDetail::Aabb box = fresh.Bounds();
    // The reference box goes through FromMinMax to get a centre and extents, the form that
    // bounds() answers in, so the two can be compared bit for bit.
    const Bounds want = Bounds::FromMinMax(box.min, box.max), got = c.bounds();
    EXPECT_TRUE(SameBits(got.center, want.center) && SameBits(got.extents, want.extents)) << what;
}

using ShapeCache = PhysicsTests::PhysicsTest;

// The rows run in order on the same three colliders and nothing is put back between them, so each
// starts from what the earlier ones left. The capsule radius row, for example, runs with the
// capsule already at the root. Inserting or moving a row changes what the later ones cover.
TEST_F(ShapeCache, AnswersAsRebuiltAfterEveryKindOfChange) {
    GameObject* grand = Object("grand", {1, 0, 0});
    GameObject* parent = Object("parent", {0, 2, 0}, &grand->transform());
    GameObject* other = Object("other", {-5, 0, 3});
    other->transform().SetRotation(Euler({0, 30, 10}));
    auto* capsule = Object("capsule", {0.5f, 0, 0}, &parent->transform())->AddComponent<CapsuleCollider>();
    capsule->center = {0, 1, 0};
    auto* box = Object("box", {0, 0, 1}, &parent->transform())->AddComponent<BoxCollider>();
    auto* sphere = Object("sphere", {0, 0, -1}, &parent->transform())->AddComponent<SphereCollider>();
    Transform& own = capsule->transform();
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"nothing", [] {}},
        {"own position", [&] { own.SetPosition(own.position() + Vec3(0.25f, 0, -0.1f)); }},
        {"own turn",
         [&] {
             own.SetRotation(Euler({0, 47, 0}));
         }},
        {"own scale",
         [&] {
             // A different factor on each axis, so a shape that used the wrong axis's scale would
             // show.
             own.SetLocalScale({1.5f, 0.5f, 2});
         }},
        {"the same position again", [&] { own.SetPosition(own.position()); }},
        {"parent position",
         [&] {
             parent->transform().SetLocalPosition({0.1f, 2.3f, -0.7f});
         }},
        {"parent turn",
         [&] {
             parent->transform().SetRotation(Euler({20, 0, 5}));
         }},
        {"grandparent scale",
         [&] {
             // Touches neither the colliders' own transforms nor their direct parent, so a kept
             // shape has to notice a change two levels up.
             grand->transform().SetLocalScale({2, 2, 2});
         }},
        {"grandparent turn",
         [&] {
             grand->transform().SetRotation(Euler({0, 0, 33}));
         }},
        {"to another parent",
         [&] {
             // The capsule and the box move with different flags, so both ways of reparenting are
             // covered. The sphere stays under the first parent.
             own.SetParent(&other->transform(), false);
             box->transform().SetParent(&other->transform(), true);
         }},
        {"to the root",
         [&] {
             own.SetParent(nullptr, true);
             sphere->transform().SetParent(nullptr, false);
         }},
        {"capsule radius", [&] { capsule->radius = 0.75f; }},
        {"capsule height", [&] { capsule->height = 5; }},
        {"capsule direction", [&] { capsule->direction = 2; }},
        {"capsule centre",
         [&] {
             capsule->center = {0.2f, -1, 0.5f};
         }},
        {"box size",
         [&] {
             box->size = {2, 0.5f, 3};
         }},
        {"box centre",
         [&] {
             box->center = {1, 1, 1};
         }},
        {"sphere radius", [&] { sphere->radius = 1.25f; }},
        {"back under the first parent",
         [&] {
             own.SetParent(&parent->transform(), true);
             sphere->transform().SetParent(&parent->transform(), true);
             box->transform().SetParent(&parent->transform(), false);
         }},
        {"a parent moved by the physics step",
         [&] {
             // Here the step and not the test writes the parent's position. As the last row, it
             // leaves its body on the parent without affecting any other.
             parent->AddComponent<Rigidbody>()->velocity = {1, 0, 0};
             Step();
         }},
    };
    const Collider* colliders[] = {capsule, box, sphere};
    for (const auto& c : changes) {
        // Asked before the change, so that a kept shape is there to go stale.
        for (const Collider* k : colliders) k->ClosestPoint({0, 0, 0});
        c.change();
        // All three are checked even when the change touched only one, so a shape that should have
        // stayed the same is caught too.
        for (const Collider* k : colliders)
            ExpectAnswersAsRebuilt(*k, std::string(c.what) + ", " + k->gameObject()->name);
    }
}

TEST_F(ShapeCache, ACopyBuildsItsOwnShape) {
    auto* capsule = Capsule("capsule", {4, 0, 0});
    // Asked before copying, so that the original has a kept shape that the copy could wrongly go
    // on using.
    capsule->ClosestPoint({0, 0, 0});
    GameObject* copy = Instantiate(*capsule->gameObject(), Vec3(-6, 0, 2), Quat(1, 0, 0, 0));
    const auto* copied = copy->GetComponent<CapsuleCollider>();
    // Stops the test here on failure, because the lines below dereference the pointer.
    ASSERT_NE(copied, nullptr);
    ExpectAnswersAsRebuilt(*copied, "copy");
    ExpectAnswersAsRebuilt(*capsule, "original");
    // The two stand at x = -6 and x = 4, so equal centres would mean that one answers with the
    // other's shape.
    EXPECT_FALSE(SameBits(copied->WorldShape().center, capsule->WorldShape().center));
}

}  // namespace
