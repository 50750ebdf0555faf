/*
 * Runs fixed physics steps over small scenes and checks where the bodies end up. Bodies first move
 * by their velocity, then overlapping ones are pushed apart over the ground, shared by mass;
 * kinematic bodies and colliders without a body hold their place. The scenes are built with the
 * fixture's helpers, and Step(n) advances n steps of 0.02 s. Results are read back from the
 * transforms.
 */
#include <cmath>

#include "engine/core/EulerAngles.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

constexpr float kTol = 1e-4f;

using Bodies = PhysicsTests::PhysicsTest;

// Leaves out height, since units are pushed apart in x and z.
float FlatDistance(const Rigidbody* a, const Rigidbody* b) {
    const Vec3 d = a->transform().position() - b->transform().position();
    return std::sqrt(d.x * d.x + d.z * d.z);
}

TEST_F(Bodies, VelocityMovesByVelocityTimesStepEachFixedStep) {
    Rigidbody* body = Object("body", {1, 0, 1})->AddComponent<Rigidbody>();
    body->velocity = {3, 0, -1};
    Rigidbody* still = Object("still", {0, 0, 0})->AddComponent<Rigidbody>();
    still->isKinematic = true;
    still->velocity = {5, 0, 0};
    Step(5);
    const Vec3 p = body->transform().position();
    // Five steps of 0.02 s make 0.1 s, so x goes from 1 to 1.3.
    EXPECT_NEAR(p.x, 1 + 3 * 0.1f, kTol);
    EXPECT_NEAR(p.z, 1 - 1 * 0.1f, kTol);
    EXPECT_EQ(still->transform().position(), Vec3(0, 0, 0)) << "kinematic bodies ignore their velocity";
    // A frame of 0.05 s holds two fixed steps: the body moves 0.04 s worth, not 0.05.
    world().Tick(0.05f);
    EXPECT_NEAR(body->transform().position().x, 1.3f + 3 * 0.04f, kTol);
    // No fixed step at all while time stands still.
    Time::SetTimeScale(0);
    world().Tick(0.1f);
    EXPECT_NEAR(body->transform().position().x, 1.3f + 3 * 0.04f, kTol);
}

TEST_F(Bodies, AngularVelocityTurnsAboutWorldAxes) {
    Rigidbody* body = Object("spinner", {0, 0, 0})->AddComponent<Rigidbody>();
    body->angularVelocity = {0, 3.14159265f, 0};  // half a turn per second
    // 25 steps are half a second, so half a turn per second gives a quarter turn.
    Step(25);
    const Vec3 fwd = body->transform().forward();
    const Vec3 want = Euler({0, 90, 0}) * Vec3(0, 0, 1);
    EXPECT_NEAR(fwd.x, want.x, 1e-3f);
    EXPECT_NEAR(fwd.z, want.z, 1e-3f);
}

TEST_F(Bodies, GravityOnlyWhenAskedAndBrokenVelocityIgnored) {
    Rigidbody* floating = Object("floating", {0, 5, 0})->AddComponent<Rigidbody>();
    Rigidbody* falling = Object("falling", {2, 5, 0})->AddComponent<Rigidbody>();
    falling->useGravity = true;
    Rigidbody* broken = Object("broken", {4, 5, 0})->AddComponent<Rigidbody>();
    // A NaN added to the position would stay there for good, so the body must keep its place
    // instead.
    broken->velocity = {std::nanf(""), 0, 0};
    Step(10);
    EXPECT_EQ(floating->transform().position().y, 5);
    // Free fall over 0.2 s is about 0.196; with 0.05 of slack the body must have dropped to below
    // about 4.854.
    EXPECT_LT(falling->transform().position().y, 5 - 0.5f * 9.81f * 0.2f * 0.2f + 0.05f);
    EXPECT_EQ(broken->transform().position(), Vec3(4, 5, 0));
}

TEST_F(Bodies, OverlappingUnitsArePushedApartOnTheGround) {
    Rigidbody* a = Unit("a", {0, 0, 0});
    Rigidbody* b = Unit("b", {0.6f, 0, 0});
    Step();
    // The units have a radius of 0.5, so centres 0.6 apart overlap by 0.4. Each gives way by 0.2,
    // to -0.2 and 0.8.
    EXPECT_NEAR(FlatDistance(a, b), 1.0f, 1e-3f);
    EXPECT_NEAR(a->transform().position().x, -0.2f, 1e-3f) << "equal bodies share the push";
    EXPECT_EQ(a->transform().position().y, 0);
    EXPECT_EQ(b->transform().position().y, 0);
    EXPECT_NEAR(a->transform().position().z, 0, kTol);
}

TEST_F(Bodies, HeavierBodyMovesLessAndKinematicOrStaticNotAtAll) {
    Rigidbody* light = Unit("light", {0, 0, 0});
    Rigidbody* heavy = Unit("heavy", {0.6f, 0, 0});
    heavy->mass = 3;
    Step();
    // The overlap of 0.4 is shared against the masses, 3 to 1: the light one moves 0.3 and the
    // heavy one 0.1.
    EXPECT_NEAR(light->transform().position().x, -0.3f, 1e-3f);
    EXPECT_NEAR(heavy->transform().position().x, 0.7f, 1e-3f);

    Rigidbody* pinned = Unit("pinned", {10, 0, 0});
    pinned->isKinematic = true;
    Rigidbody* pushed = Unit("pushed", {10.5f, 0, 0});
    // A wall without a body: a box from x = 19 to 20, taller than the units.
    Box("wall", {19.5f, 1, 0}, {1, 4, 4});
    Rigidbody* against = Unit("against", {19.3f, 0, 0.5f});
    Step();
    EXPECT_EQ(pinned->transform().position(), Vec3(10, 0, 0));
    // The pinned unit takes no share, so the other moves the whole overlap of 0.5.
    EXPECT_NEAR(pushed->transform().position().x, 11, 1e-3f);
    // The nearest way out is through the face at x = 19, and half a unit's width further puts the
    // centre at 18.5. Leaving at the far side would mean going to 20.5.
    EXPECT_NEAR(against->transform().position().x, 18.5f, 1e-3f);
    EXPECT_NEAR(against->transform().position().z, 0.5f, 1e-3f);
}

TEST_F(Bodies, UnitsOnTheFloorAreNotPushedOffIt) {
    Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    Rigidbody* unit = Unit("unit", {3, -0.05f, 2});  // sunk a little into the floor
    Step(3);
    // An exact comparison: neither lifted out of the floor nor slid towards its edge, which is
    // many units away.
    EXPECT_EQ(unit->transform().position(), Vec3(3, -0.05f, 2));
}

TEST_F(Bodies, TriggersDoNotPush) {
    Box("zone", {0, 1, 0}, {2, 2, 2}, true);
    Rigidbody* unit = Unit("unit", {0.2f, 0, 0});
    Step();
    EXPECT_EQ(unit->transform().position(), Vec3(0.2f, 0, 0));
}

TEST_F(Bodies, ClonesOnOnePointSpreadOut) {
    std::vector<Rigidbody*> clones;
    // With all centres on one point there is no direction between them to push along, so one has
    // to be chosen for each pair.
    for (int i = 0; i < 8; ++i) clones.push_back(Unit("c" + std::to_string(i), {5, 0, 5}, 0.4f));
    Step(60);
    for (size_t i = 0; i < clones.size(); ++i)
        for (size_t j = i + 1; j < clones.size(); ++j)
            EXPECT_GT(FlatDistance(clones[i], clones[j]), 0.8f - 0.02f);
    // Spread around the point, not pushed off in one line.
    Vec3 mean(0);
    for (auto* c : clones) mean += c->transform().position();
    mean /= static_cast<float>(clones.size());
    // Eight units strung out in one line from the point, 0.8 apart, would have their mean 2.8 away
    // from it.
    EXPECT_LT(std::hypot(mean.x - 5, mean.z - 5), 0.8f);
}

TEST_F(Bodies, BodyRemovedStopsMovingAndMeeting) {
    Rigidbody* body = Unit("runner", {0, 0, 0});
    body->velocity = {0, 0, 5};
    Step();
    Destroy(body);
    Step();
    // The body pointer must not be used after Destroy, so the object is found again through its
    // capsule, the one capsule in this scene.
    GameObject* runner = FindObjectOfType<CapsuleCollider>()->gameObject();
    // Taken after the step that follows Destroy, so the check covers the steps from here on.
    const float z = runner->transform().position().z;
    Step(3);
    EXPECT_EQ(runner->transform().position().z, z);
    EXPECT_EQ(runner->GetComponent<Rigidbody>(), nullptr);
}

}  // namespace
