/*
 * Checks the tweens that move, turn and scale a Transform, along with their ties to the world and
 * to the object they animate. Some tests advance through the world's own Tick, to include time
 * scale and object destruction, while others call Step to move just the tweens by an exact amount.
 * Rotations are compared by the angle between them, since equal turns can have different numbers.
 * Endless tweens are killed before a test goes on with the same transform, as they would keep
 * writing to it.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace Engine;

namespace {
void ExpectVec(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
// Angle between two rotations, degrees.
float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative describe the same rotation, hence the absolute value. The
    // minimum keeps rounding above 1 from making acos return NaN. Two rotations 90 degrees apart
    // have a dot product of about 0.7071, the cosine of 45, which doubles to 90.
    return glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}
}  // namespace

class TransformTweenTest : public TweenTest {
protected:
    World& world = World::Current();
    // Must come before tr, which is initialised from it. A test that destroys this object must not
    // use tr once the frame has ended.
    GameObject* go = GameObject::Create("box");
    Transform& tr = go->transform();
};

TEST_F(TransformTweenTest, TheFrameLoopAdvancesTweensInScaledAndRealTime) {
    Tweens::DOMove(tr, {4, 0, 0}, 1.f).SetEase(Ease::Linear);
    world.Tick(0.25f);
    world.Tick(0.25f);
    ExpectVec(tr.position(), {2, 0, 0});

    // Stops scaled time only. A delayed call runs on real time unless its last argument is false,
    // so the four ticks fire the first call once and leave the second one and the move waiting for
    // the scale to return.
    Time::SetTimeScale(0);
    int real = 0, scaled = 0;
    Tweens::DelayedCall(0.5f, [&] { ++real; });
    Tweens::DelayedCall(
        0.5f, [&] { ++scaled; }, false);
    for (int i = 0; i < 4; ++i) world.Tick(0.25f);
    ExpectVec(tr.position(), {2, 0, 0});
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    Time::SetTimeScale(1);
    world.Tick(0.25f);
    world.Tick(0.25f);
    EXPECT_EQ(scaled, 1);
    ExpectVec(tr.position(), {4, 0, 0});
}

TEST_F(TransformTweenTest, DestroyedObjectStopsItsTweensSilently) {
    int calls = 0;
    Tweens::DOMove(tr, {4, 0, 0}, 1.f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    Tweens::DOScale(tr, 2.f, 1.f).OnKill([&] { ++calls; });
    world.Tick(0.25f);
    EXPECT_EQ(calls, 1);
    Destroy(go);
    world.Tick(0.25f);  // still there during this frame's tweens, gone at its end
    // The second call is the move's OnUpdate in the frame of the Destroy. That the count stays at
    // 2 afterwards shows that neither OnComplete nor the scale tween's OnKill ran.
    EXPECT_EQ(calls, 2);
    world.Tick(0.25f);
    world.Tick(1.f);
    EXPECT_EQ(calls, 2) << "nothing runs for a destroyed object";
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TransformTweenTest, KillTheAnimationsOfOneObject) {
    GameObject* other = GameObject::Create("other");
    Tweens::DOMove(tr, {4, 0, 0}, 1.f);
    Tweens::DOLocalRotate(tr, {0, 90, 0}, 1.f);
    Tween keep = Tweens::DOScale(other->transform(), 3.f, 1.f);
    EXPECT_TRUE(Tweens::IsTweening(go));
    // Returns the number killed: the move and the rotation, both made on this object's transform.
    // The tween on the other object is left playing.
    EXPECT_EQ(Tweens::Kill(go), 2);
    EXPECT_FALSE(Tweens::IsTweening(&tr));
    EXPECT_TRUE(keep.IsPlaying());
    Tweens::DOScale(tr, 2.f, 1.f);
    EXPECT_EQ(Tweens::Kill(&tr, true), 1) << "the transform works as the key too";
    ExpectVec(tr.localScale(), {2, 2, 2});
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TransformTweenTest, AxisMovesLeaveTheOtherAxesToOthers) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    tr.SetParent(&parent->transform(), false);
    Tweens::DOLocalMoveX(tr, 2.f, 1.f).SetEase(Ease::Linear);
    Tweens::DOMoveZ(tr, -4.f, 1.f).SetEase(Ease::Linear);
    Step(0.5f);
    // Stands in for other code moving y halfway through. The offset survives because each of the
    // two tweens writes only its own axis; one that wrote whole positions would undo it.
    tr.SetLocalPosition(tr.localPosition() + Vec3{0, 5, 0});
    Step(0.5f);
    ExpectVec(tr.localPosition(), {2, 5, -4});
    // The parent stands at x = 10, so the local x of 2 gives a world x of 12.
    ExpectVec(tr.position(), {12, 5, -4});
}

TEST_F(TransformTweenTest, RotationModes) {
    // A relative endless spin about z: a full turn per second, Euler angles past 180 included.
    Tweens::DOLocalRotate(tr, {0, 0, 360}, 1.f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetLoops(-1)
        .SetEase(Ease::Linear);
    // A quarter of the turn. The mode has to keep the full 360, since the shortest way to 360
    // degrees would be no turn at all.
    Step(0.25f);
    EXPECT_NEAR(AngleBetween(tr.localRotation(), Euler(0, 0, 90)), 0.f, 1e-2f);
    Step(0.5f);
    EXPECT_NEAR(AngleBetween(tr.localRotation(), Euler(0, 0, 270)), 0.f, 1e-2f);
    Tweens::KillAll();

    // Fast takes the short way: from 0 to 270 about y goes through -45, not +135.
    tr.SetRotation(Quat{1, 0, 0, 0});
    Tweens::DORotate(tr, {0, 270, 0}, 1.f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(AngleBetween(tr.rotation(), Euler(0, -45, 0)), 0.f, 1e-2f);
    Step(0.5f);
    EXPECT_NEAR(AngleBetween(tr.rotation(), Euler(0, 270, 0)), 0.f, 1e-2f);

    // Added about the fixed x axis, on top of an existing turn about y.
    Quat start = Euler(0, 90, 0);
    tr.SetRotation(start);
    Tweens::DORotate(tr, {-360, 0, 0}, 0.5f, RotateMode::WorldAxisAdd)
        .SetLoops(-1, LoopType::Incremental)
        .SetEase(Ease::Linear);
    // One and a quarter loops of -360 degrees add up to -450, which is the same as -90. The added
    // turn multiplies from the left because it is about the world's axis, not the object's.
    Step(0.625f);
    EXPECT_NEAR(AngleBetween(tr.rotation(), Euler(-90, 0, 0) * start), 0.f, 1e-2f);
    Tweens::KillAll();

    tr.SetRotation(Quat{1, 0, 0, 0});
    Quat target = Euler(0, 0, 120);
    Tweens::DORotateQuaternion(tr, target, 1.f);
    Step(1.f);
    EXPECT_NEAR(AngleBetween(tr.rotation(), target), 0.f, 1e-2f);
}

TEST_F(TransformTweenTest, PausedEndlessSpinWaitsForItsRestart) {
    Tween spin = Tweens::DOLocalRotate(tr, {0, 0, 360}, 1.f, RotateMode::FastBeyond360)
                     .SetRelative()
                     .SetEase(Ease::Linear)
                     .SetLoops(-1)
                     .SetAutoKill(false);
    spin.Pause();
    Step(0.5f);
    EXPECT_NEAR(AngleBetween(tr.localRotation(), Quat{1, 0, 0, 0}), 0.f, 1e-3f);
    // The spin was paused before its first update, so it has not fixed a start yet. It must pick
    // up this rotation on Restart: 10 plus a quarter turn makes 100.
    tr.SetLocalRotation(Euler(0, 0, 10));
    spin.Restart();
    Step(0.25f);
    EXPECT_NEAR(AngleBetween(tr.localRotation(), Euler(0, 0, 100)), 0.f, 1e-2f)
        << "turns on from where it stands";
    spin.Pause();
    Step(0.25f);
    EXPECT_NEAR(AngleBetween(tr.localRotation(), Euler(0, 0, 100)), 0.f, 1e-2f);
    EXPECT_TRUE(spin.IsActive());
    EXPECT_FALSE(spin.IsPlaying());
}

TEST_F(TransformTweenTest, LocalJumpLandsOnTarget) {
    tr.SetLocalPosition({1, 2, 3});
    bool landed = false;
    Tweens::DOLocalJump(tr, {1, 0, -7}, 6.8f, 1, 1.f).SetEase(Ease::Linear).OnComplete([&] {
        landed = true;
    });
    Step(0.5f);
    // The midpoint of the straight way from (1, 2, 3) to (1, 0, -7) is (1, 1, -2), and the full
    // jump height is added to its y.
    ExpectVec(tr.localPosition(), {1, 1 + 6.8f, -2});
    Step(0.5f);
    ExpectVec(tr.localPosition(), {1, 0, -7});
    EXPECT_TRUE(landed);
}

TEST_F(TransformTweenTest, PunchesEndWhereTheyBegan) {
    tr.SetLocalScale(Vec3(1.3f));
    tr.SetLocalPosition({0, 1, 0});
    tr.SetLocalRotation(Euler(0, 30, 0));
    Tweens::DOPunchScale(tr, 1.f, 1.3f, 10, 1);
    Tweens::DOPunchPosition(tr, {0, 2, 0}, 1.f);
    Tweens::DOPunchRotation(tr, {0, 0, 45}, 1.f);
    Step(0.02f);  // inside the first swing of all three
    EXPECT_GT(tr.localScale().x, 1.3f);
    EXPECT_GT(tr.localPosition().y, 1.f);
    EXPECT_GT(AngleBetween(tr.localRotation(), Euler(0, 30, 0)), 1.f);
    Step(2.f);
    ExpectVec(tr.localScale(), Vec3(1.3f));
    ExpectVec(tr.localPosition(), {0, 1, 0});
    EXPECT_NEAR(AngleBetween(tr.localRotation(), Euler(0, 30, 0)), 0.f, 1e-2f);
}

TEST_F(TransformTweenTest, ScaleSequenceThatReadsTheScaleLeftBefore) {
    tr.SetLocalScale(Vec3(0));
    bool shown = false;
    Tweens::NewSequence()
        .Append(Tweens::DOScale(tr, 1.2f, 0.3f))
        .Append(Tweens::DOScale(tr, 1.f, 0.2f))
        .OnComplete([&] { shown = true; });
    Step(0.3f);
    ExpectVec(tr.localScale(), Vec3(1.2f));
    Step(0.1f);
    // Halfway through the second tween the default ease stands at 0.75, so the scale has covered
    // three quarters of the way from 1.2 to 1 and is 1.05. The start of 1.2 is what the first
    // tween left, not the 0 that was there when the sequence was built.
    ExpectVec(tr.localScale(), Vec3(1.2f - 0.2f * 0.75f));
    Step(0.1f);
    ExpectVec(tr.localScale(), Vec3(1.f));
    EXPECT_TRUE(shown);
}

TEST_F(TransformTweenTest, EachWorldHasItsOwnTweens) {
    Tweens::DOMove(tr, {1, 0, 0}, 1.f);
    // Declared outside the inner block so that the handle outlives the world its tween belongs to.
    Tween stale;
    float x = 0;
    {
        WorldScope inner;
        EXPECT_EQ(Tweens::ActiveCount(), 0u);
        stale = Tweens::To<float>([&] { return x; }, [&](const float& v) { x = v; }, 1.f, 1.f);
        EXPECT_TRUE(stale.IsActive());
    }
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    // The inner world and its manager are gone: the handle is inert, not dangling.
    EXPECT_FALSE(stale.IsActive());
    EXPECT_EQ(stale.Manager(), nullptr);
    stale.Kill(true);
    // Completing the tween would have set x to 1, so the 0 shows that the call on the old handle
    // did nothing.
    EXPECT_EQ(x, 0.f);
}
