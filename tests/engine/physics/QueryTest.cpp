/*
 * Checks ray casts and overlap queries against small scenes whose answers can be worked out by
 * hand. Each Query test places its colliders, calls Sync and only then asks, since in grid mode
 * the queries answer from the last sync. The parameter picks the mode in SetUp, and the same
 * expectations must hold in both. GridSync stands apart: it switches the mode itself to show where
 * the two differ.
 */
#include <cmath>

#include "engine/core/EulerAngles.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

constexpr float kTol = 1e-4f;

// Every query test runs twice: reading transforms at the call, and through the grid of the
// last sync.
class Query : public PhysicsTests::PhysicsTest, public ::testing::WithParamInterface<bool> {
protected:
    // The sync mode is set before the test body places anything. The two layer names are
    // registered here because the tests look layers up by name.
    void SetUp() override {
        Physics::settings().autoSyncTransforms = GetParam();
        LayerMask::SetLayerName(8, "Ground");
        LayerMask::SetLayerName(9, "Card");
    }
    // Layer names are reached through static calls and not through the test's world, so they are
    // reset here to keep them from reaching the next test.
    void TearDown() override { LayerMask::ResetLayerNames(); }
    // Without auto sync the grid must be brought up to date by hand.
    void Sync() {
        // Call it after the last change to the scene and before the first query. With auto sync on
        // there is nothing to do, as the queries read the transforms themselves.
        if (!GetParam()) Physics::SyncTransforms();
    }
    // Keeps order and duplicates, so comparing the result also checks the order of the answer and
    // how often an object is listed.
    static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject()->name);
        return out;
    }
};

TEST_P(Query, RayFindsNearestOnItsMaskOnly) {
    Box("near", {0, 0, 5})->gameObject()->layer = LayerMask::NameToLayer("Ground");
    Box("far", {0, 0, 10})->gameObject()->layer = LayerMask::NameToLayer("Card");
    Sync();
    RaycastHit hit;
    // The near box is in the way but not on the mask, so the ray goes through it. The far box is 1
    // deep around z = 10, which puts its front face at 9.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::GetMask("Card"), &hit));
    EXPECT_EQ(hit.gameObject()->name, "far");
    EXPECT_NEAR(hit.distance, 9.5f, kTol);
    EXPECT_NEAR(hit.point.z, 9.5f, kTol);
    EXPECT_NEAR(hit.normal.z, -1, kTol);
    // The direction has length 2, yet the distance must still come out in world units: 4.5 to the
    // front face at z = 4.5, not 2.25.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100, LayerMask::GetMask("Card", "Ground"), &hit));
    EXPECT_EQ(hit.gameObject()->name, "near");
    EXPECT_NEAR(hit.distance, 4.5f, kTol);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::GetMask("UI"), &hit));
}

TEST_P(Query, RayLengthBoundsTheHit) {
    Box("box", {0, 0, 5});
    Sync();
    // The front face is at 5 - 0.5 = 4.5: a ray of 4.4 stops short, and one of exactly 4.5 still
    // counts as a hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.5f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100)) << "behind the origin";
}

TEST_P(Query, AllHitsNearestFirstWithShapeDistances) {
    Box("box", {0, 0, 3});
    Sphere("sphere", {0, 0.2f, 6});
    Capsule("capsule", {0, 0, 9})->direction = 0;  // lying across the ray
    Sphere("aside", {3, 0, 6});
    Sync();
    const auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 50);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->name, "box");
    EXPECT_NEAR(hits[0].distance, 2.5f, kTol);
    EXPECT_EQ(hits[1].gameObject()->name, "sphere");
    // The ray passes 0.2 below the sphere's centre, so it enters sqrt(0.5² - 0.2²) = 0.458 before
    // z = 6, at about 5.542.
    EXPECT_NEAR(hits[1].distance, 6 - std::sqrt(0.25f - 0.04f), kTol);
    EXPECT_EQ(hits[2].gameObject()->name, "capsule");
    // Lying along x, the capsule shows the ray its round side: 9 less the radius 0.5.
    EXPECT_NEAR(hits[2].distance, 8.5f, kTol);
    EXPECT_NEAR(hits[2].normal.z, -1, kTol);
}

TEST_P(Query, TriggersAreHitUnlessTheCallOrSettingsSayNot) {
    Box("trigger", {0, 0, 2}, {1, 1, 1}, true);
    Box("solid", {0, 0, 5});
    Sync();
    RaycastHit hit;
    const int all = LayerMask::kAllLayers;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, all, &hit));
    EXPECT_EQ(hit.gameObject()->name, "trigger");
    // The call's own argument outranks the setting in both directions: Ignore skips the trigger
    // while the setting allows it, and Collide below hits it while the setting forbids it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, all, &hit, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject()->name, "solid");
    Physics::settings().queriesHitTriggers = false;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, all, &hit));
    EXPECT_EQ(hit.gameObject()->name, "solid");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, all, &hit, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject()->name, "trigger");
    // The sphere reaches from z = -2 to 6 and so touches both boxes. The trigger is left out
    // because the setting, still off, holds for overlaps too.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 2}, 4)), (std::vector<std::string>{"solid"}));
}

TEST_P(Query, OffInactiveInsideAndIgnoreRaycastAreNotHit) {
    // Spans -1.5 to 1.5 on each axis, so the ray starts inside it, and a collider is not hit from
    // within.
    Box("around", {0, 0, 0}, {3, 3, 3});
    Box("off", {0, 0, 4})->SetEnabled(false);
    Box("inactive", {0, 0, 5})->gameObject()->SetActive(false);
    Box("ignored", {0, 0, 6})->gameObject()->layer = LayerMask::kIgnoreRaycastLayer;
    Box("target", {0, 0, 7});
    Sync();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::kDefaultRaycastLayers, &hit));
    EXPECT_EQ(hit.gameObject()->name, "target");
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 1u);
}

TEST_P(Query, BrokenInputFindsNothing) {
    Box("box", {0, 0, 5});
    Sync();
    // The box lies straight ahead of the origin, so a valid ray would hit it. Each miss below
    // comes from the one broken value: zero direction, NaN origin, negative length, NaN length,
    // NaN direction, NaN centre.
    const float nan = std::nanf("");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, nan));
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {nan, 0, 1}).empty());
    EXPECT_TRUE(Physics::OverlapSphere({nan, 0, 5}, 1).empty());
}

TEST_P(Query, OverlapBoxHonoursItsRotation) {
    // A long thin query box turned 45 degrees about y, and two probe points: one inside the
    // turned box but outside the unturned one, one the other way round.
    const Quat turn = Euler({0, 45, 0});
    const Vec3 half(2, 0.5f, 0.25f);
    // At 45 degrees the point 1.8 along the turned axis lies 1.27 off in both x and z, far beyond
    // the unturned box's half depth of 0.25. By the same sum (1.8, 0, 0) is outside the turned
    // box. The radius of 0.01 makes the spheres near enough points.
    const Vec3 onTurnedAxis = turn * Vec3(1.8f, 0, 0);
    Sphere("inTurned", onTurnedAxis, 0.01f);
    Sphere("inUnturned", {1.8f, 0, 0}, 0.01f);
    Sync();
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, half, turn)), (std::vector<std::string>{"inTurned"}));
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, half)), (std::vector<std::string>{"inUnturned"}));
}

TEST_P(Query, OverlapAgainstTurnedBoxCollider) {
    BoxCollider* wall = Box("wall", {0, 0, 0}, {4, 1, 0.5f});
    wall->transform().SetRotation(Euler({0, 45, 0}));
    Sync();
    const Vec3 alongWall = Euler({0, 45, 0}) * Vec3(1.8f, 0, 0);
    EXPECT_EQ(Physics::OverlapSphere(alongWall, 0.05f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({1.8f, 0, 0}, 0.05f).empty());
    // The query box is turned by 10 degrees and the wall by 45, so their axes differ and the test
    // cannot pass by treating either as unturned.
    EXPECT_EQ(Physics::OverlapBox({1.8f, 0, 0}, {0.05f, 0.05f, 0.05f}, Euler({0, 10, 0})).size(), 0u);
    EXPECT_EQ(Physics::OverlapBox(alongWall, {0.05f, 0.05f, 0.05f}, Euler({0, 10, 0})).size(), 1u);
}

TEST_P(Query, OverlapListsEachColliderOnceInCreationOrderAndHonoursTheMask) {
    GameObject* unit = Object("unit", {0, 0, 0});
    unit->AddComponent<CapsuleCollider>();
    unit->AddComponent<SphereCollider>()->isTrigger = true;
    Sphere("other", {0.5f, 0, 0})->gameObject()->layer = 9;
    Sphere("far", {5, 0, 0});
    Sync();
    // The unit is listed twice, once for each of its colliders, with the capsule first because it
    // was added first. Its trigger sphere counts, as nothing here turns triggers off.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, {1, 1, 1})),
              (std::vector<std::string>{"unit", "unit", "other"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, LayerMask::Bit(9))),
              (std::vector<std::string>{"other"}));
}

INSTANTIATE_TEST_SUITE_P(SyncModes, Query, ::testing::Values(true, false),
                         [](const auto& mode) { return mode.param ? "AutoSync" : "Grid"; });

// Without auto sync a query sees the poses of the last sync, as the setting promises.
using GridSync = PhysicsTests::PhysicsTest;

TEST_F(GridSync, QueriesSeeTheLastSync) {
    Physics::settings().autoSyncTransforms = false;
    BoxCollider* box = Box("box", {0, 0, 5});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1})) << "first query syncs once";
    box->transform().SetPosition({10, 0, 5});
    // The box has left the ray, but nothing has synced since, so it is still found at its old
    // place. The step below syncs and the ray then misses.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    Step();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    Physics::settings().autoSyncTransforms = true;
    box->transform().SetPosition({0, 0, 5});
    // No step is needed after this move: with auto sync on, the query sees the new position at
    // once.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

}  // namespace
