/*
 * Checks the closest points and world bounds of box, capsule and sphere colliders against values
 * worked out by hand. Each test makes its colliders through the fixture, then turns, scales or
 * reparents them before asking, so an answer that ignored the transform would miss. The last test
 * also sends a moved child through overlap, raycast and a trigger step, where the physics queries
 * must agree with the transform.
 */
#include "engine/core/EulerAngles.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

constexpr float kTol = 1e-4f;

// Compares each axis on its own; the label tells which shape failed, since the reported line is in
// here.
void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, kTol) << what;
    EXPECT_NEAR(got.y, want.y, kTol) << what;
    EXPECT_NEAR(got.z, want.z, kTol) << what;
}

using Shapes = PhysicsTests::PhysicsTest;

TEST_F(Shapes, ClosestPointOnTurnedBox) {
    // 4 x 1 x 2 turned a quarter about y: it spans 2 in x and 4 in z around (10, 0, 0).
    BoxCollider* box = Box("box", {10, 0, 0}, {4, 1, 2});
    box->transform().SetRotation(Euler({0, 90, 0}));
    const struct {
        Vec3 point, want;
    } cases[] = {
        {{10, 0, 5}, {10, 0, 2}},
        {{13, 3, 0}, {11, 0.5f, 0}},
        {{7, -2, -7}, {9, -0.5f, -2}},
        {{10.5f, 0.2f, 1.5f}, {10.5f, 0.2f, 1.5f}},  // inside: itself
    };
    for (const auto& c : cases) ExpectNear(box->ClosestPoint(c.point), c.want, "box");
    ExpectNear(box->bounds().size(), {2, 1, 4}, "turned bounds");
}

TEST_F(Shapes, ClosestPointOnCapsulesAndSphere) {
    CapsuleCollider* upright = Capsule("upright", {0, 0, 0}, 0.5f, 3);  // core from y -1 to 1
    const struct {
        Vec3 point, want;
    } cases[] = {
        {{2, 0.5f, 0}, {0.5f, 0.5f, 0}},
        {{0, 5, 0}, {0, 1.5f, 0}},
        {{3, 5, 0}, {0.3f, 1.4f, 0}},
        {{0.2f, -1, 0}, {0.2f, -1, 0}},  // inside: itself
    };
    // For (3, 5, 0) the nearest core point is the end (0, 1, 0); the offset (3, 4, 0) has length
    // 5, so radius 0.5 lands on (0.3, 1.4, 0).
    for (const auto& c : cases) ExpectNear(upright->ClosestPoint(c.point), c.want, "upright capsule");

    // Along x on an object stretched twice in x: 4 long, radius untouched.
    CapsuleCollider* lying = Capsule("lying", {20, 0, 0}, 0.5f, 2);
    lying->direction = 0;
    lying->transform().SetLocalScale({2, 1, 1});
    // Height 2 doubled gives a half length of 2, so the end is at 20 + 2.
    ExpectNear(lying->ClosestPoint({25, 0, 0}), {22, 0, 0}, "lying capsule end");
    ExpectNear(lying->ClosestPoint({21, 3, 0}), {21, 0.5f, 0}, "lying capsule side");

    // A sphere takes the largest scale.
    SphereCollider* ball = Sphere("ball", {0, 10, 0}, 0.5f);
    ball->transform().SetLocalScale({1, 2, 1});
    // Radius 0.5 times 2 is 1, so the top is at 10 + 1.
    ExpectNear(ball->ClosestPoint({0, 13, 0}), {0, 11, 0}, "scaled sphere");
    ExpectNear(ball->bounds().size(), {2, 2, 2}, "scaled sphere bounds");
}

TEST_F(Shapes, ChildOfMovedTurnedScaledParent) {
    GameObject* parent = Object("parent", {0, 0, 0});
    BoxCollider* child = Box("child", {0, 0, 0}, {1, 1, 1}, false, &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    child->center = {0, 0, 0.5f};
    parent->transform().SetPosition({5, 0, 0});
    parent->transform().SetRotation(Euler({0, 90, 0}));
    parent->transform().SetLocalScale({2, 2, 2});

    const Vec3 centre = child->transform().TransformPoint(child->center);
    ExpectNear(child->bounds().center, centre, "centre follows the parents");
    ExpectNear(child->bounds().size(), {2, 2, 2}, "size follows the parents' scale");
    // Without this, a transform and bounds that both ignored the parent would still agree above.
    EXPECT_NE(centre, Vec3(1, 0, 0.5f));
    EXPECT_EQ(Physics::OverlapSphere(centre, 0.1f).size(), 1u);
    // The place the child would have without its parent's move must be empty.
    EXPECT_TRUE(Physics::OverlapSphere({1, 0, 0.5f}, 0.1f).empty());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(centre + Vec3(0, 10, 0), {0, -1, 0}, 100, LayerMask::kAllLayers, &hit));
    EXPECT_NEAR(hit.distance, 9, kTol);  // scaled half height is 1

    // A trigger at the child's world place hears it, once the parent carries a body.
    BoxCollider* zone = Box("zone", centre, {0.5f, 0.5f, 0.5f}, true);
    Listen(zone);
    parent->AddComponent<Rigidbody>()->isKinematic = true;
    Step();
    // Only the zone listens, so the contact is logged once.
    EXPECT_EQ(events, (PhysicsTests::Events{"zone+child"}));
}

}  // namespace
