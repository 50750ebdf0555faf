/*
 * Moves tweens through exact time steps and checks the values they write, the callbacks they run
 * and what their handles report. Each test builds a tween from a getter and a setter that capture
 * its locals, chains settings onto the returned handle, then calls Step, which updates the shared
 * manager with scaled and unscaled time. Nothing moves between steps, so the expected numbers
 * follow from the sum of the steps and the ease. Those captured locals must live as long as the
 * tween may still be updated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace Engine;

namespace {
// Captures the float by reference, so it must outlive the tween. The returned handle may be
// dropped, since the manager goes on updating the tween without it. No ease is set here, so a test
// with linear numbers must ask for Ease::Linear.
Tween FloatTo(float& value, float end, float duration) {
    return Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                             duration);
}
}  // namespace

// The two steps of 0.25 use up the delay exactly, and only then is the start read, as {2, 0, 0}.
// Half a second later x is 2 + (10 - 2) * 0.5 = 6 and z is -4 * 0.5 = -2.
TEST_F(TweenTest, Vec3WithDelayReadsItsStartWhenTheDelayEnds) {
    Vec3 v{0, 0, 0};
    int starts = 0, completes = 0;
    Tween t = Tweens::To<Vec3>([&] { return v; }, [&](const Vec3& x) { v = x; }, Vec3{10, 0, -4}, 1.f)
                  .SetDelay(0.5f)
                  .SetEase(Ease::Linear)
                  .OnStart([&] { ++starts; })
                  .OnComplete([&] { ++completes; });
    Step(0.25f);
    EXPECT_EQ(starts, 0);
    v = {2, 0, 0};  // moved by someone else during the delay
    Step(0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(v, (Vec3{2, 0, 0}));
    Step(0.5f);
    EXPECT_NEAR(v.x, 6.f, 1e-5f);
    EXPECT_NEAR(v.z, -2.f, 1e-5f);
    EXPECT_TRUE(t.IsPlaying());
    Step(0.5f);
    EXPECT_EQ(v, (Vec3{10, 0, -4}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    Step(0.5f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(starts, 1);
}

// Halfway through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear tween would give 0.5.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float x = 0;
    FloatTo(x, 1.f, 1.f);
    Step(0.5f);
    EXPECT_NEAR(x, 0.75f, 1e-6f);
}

TEST_F(TweenTest, LoopsAtGivenTimes) {
    struct Case {
        LoopType type;
        int loops;
        float at025, at125, at225, end;
    };
    // A quarter into the second loop, Restart is at 2.5 again, Yoyo runs backwards at 10 - 2.5 =
    // 7.5, and Incremental has moved its start up by 10 to give 12.5. A yoyo with an even loop
    // count ends where it began, hence 0 for four loops.
    const Case cases[] = {
        {LoopType::Restart, 3, 2.5f, 2.5f, 2.5f, 10.f},
        {LoopType::Yoyo, 3, 2.5f, 7.5f, 2.5f, 10.f},
        {LoopType::Yoyo, 4, 2.5f, 7.5f, 2.5f, 0.f},
        {LoopType::Incremental, 3, 2.5f, 12.5f, 22.5f, 30.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A tween left over from an earlier case would still write to that case's x, which no
        // longer exists.
        Tweens::Manager().Clear();
        float x = 0;
        int steps = 0, completes = 0;
        FloatTo(x, 10.f, 1.f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        Step(0.25f);
        EXPECT_NEAR(x, c.at025, 1e-5f);
        Step(1.f);
        EXPECT_NEAR(x, c.at125, 1e-5f);
        Step(1.f);
        EXPECT_NEAR(x, c.at225, 1e-5f);
        EXPECT_EQ(steps, 2);
        // This one step runs far past the end. With four loops it crosses two loop ends, and both
        // must be reported even though they fall in the same update.
        Step(5.f);
        EXPECT_NEAR(x, c.end, 1e-5f);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(Tweens::ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    float x = 0;
    bool completed = false;
    Tween t = FloatTo(x, 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        completed = true;
    });
    // 0.125 is exact in binary, so the 41 steps add up without rounding and the loop count is
    // certain to be 10.
    for (int i = 0; i < 41; ++i) Step(0.125f);  // 5.125 s: 10 loops and a quarter
    EXPECT_FALSE(completed);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_NEAR(x, 0.25f, 1e-4f);
    EXPECT_EQ(t.CompletedLoops(), 10);
    // Completing an endless tween ends the loop it is in (an even loop of a yoyo goes up).
    t.Complete();
    EXPECT_TRUE(completed);
    EXPECT_NEAR(x, 1.f, 1e-6f);
    EXPECT_FALSE(t.IsActive());
}

// A relative end is added to the value found at the start, so the change of a to 4 before the
// first step makes the end 4 + 2 = 6, not 5.
TEST_F(TweenTest, RelativeAndFrom) {
    float a = 3;
    FloatTo(a, 2.f, 1.f).SetRelative().SetEase(Ease::Linear);
    a = 4;  // the offset applies to the value at the start
    Step(0.5f);
    EXPECT_NEAR(a, 5.f, 1e-6f);
    Step(0.5f);
    EXPECT_NEAR(a, 6.f, 1e-6f);

    float b = 3;
    // From swaps the ends: b jumps to 10 and travels back to the 3 it held, so after a quarter it
    // is 10 - 7 * 0.25 = 8.25.
    FloatTo(b, 10.f, 1.f).From().SetEase(Ease::Linear);
    EXPECT_EQ(b, 10.f) << "From puts the value at the given end at once";
    Step(0.25f);
    EXPECT_NEAR(b, 8.25f, 1e-6f);
    Step(1.f);
    EXPECT_EQ(b, 3.f);

    float c = 3;
    // With true the given 2 is an offset, so the tween begins at 3 + 2 = 5 and returns to 3.
    FloatTo(c, 2.f, 1.f).From(true).SetEase(Ease::Linear);
    EXPECT_EQ(c, 5.f);
    Step(1.f);
    EXPECT_EQ(c, 3.f);
}

// A plain Kill leaves the value where the last update put it and runs OnKill but not OnComplete.
// Kill(true) first writes the end value and runs OnComplete, even for a tween that has not
// started.
TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    float x = 0, y = 0;
    int xCompletes = 0, xKills = 0, yCompletes = 0;
    Tween tx = FloatTo(x, 10.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++xCompletes; }).OnKill([&] {
        ++xKills;
    });
    Tween ty = FloatTo(y, 10.f, 1.f).SetEase(Ease::Linear).SetDelay(2.f).OnComplete([&] { ++yCompletes; });
    Step(0.5f);
    tx.Kill();
    ty.Kill(true);  // still in its delay: it starts, ends and reports at once
    EXPECT_NEAR(x, 5.f, 1e-6f);
    EXPECT_EQ(xCompletes, 0);
    EXPECT_EQ(xKills, 1);
    EXPECT_EQ(y, 10.f);
    EXPECT_EQ(yCompletes, 1);
    EXPECT_FALSE(tx.IsActive());
    EXPECT_FALSE(ty.IsActive());
    Step(1.f);
    EXPECT_NEAR(x, 5.f, 1e-6f);
    tx.Kill(true);  // a dead handle is harmless
    EXPECT_EQ(xCompletes, 0);
    EXPECT_EQ(yCompletes, 1);
}

TEST_F(TweenTest, PauseRestartAndKeptAfterCompletion) {
    float x = 0;
    int completes = 0;
    // Without SetAutoKill(false) the tween would be gone after completing, and the later Restart
    // would have nothing to act on.
    Tween t = FloatTo(x, 4.f, 1.f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(0.25f);
    t.Pause();
    Step(0.5f);
    EXPECT_NEAR(x, 1.f, 1e-6f);
    EXPECT_FALSE(t.IsPlaying());
    // A paused tween still counts as active but not as playing, so the two counts differ here.
    EXPECT_EQ(Tweens::PlayingCount(), 0u);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    t.Play();
    Step(1.f);
    EXPECT_EQ(x, 4.f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsActive()) << "kept for a restart";
    // Restart writes the start value at once, without waiting for an update, and the second run
    // reports its completion again.
    t.Restart();
    EXPECT_EQ(x, 0.f);
    Step(0.5f);
    EXPECT_NEAR(x, 2.f, 1e-6f);
    Step(0.5f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, UnscaledDelayedCallsRunWhileTimeIsStopped) {
    int real = 0, scaled = 0;
    // A delayed call follows unscaled time unless its last argument is false. Three steps of 0.5
    // real seconds take this one past its 1 second, while the scaled one has seen no time at all.
    Tweens::DelayedCall(1.f, [&] { ++real; });
    Tweens::DelayedCall(
        1.f, [&] { ++scaled; }, false);
    float x = 0;
    FloatTo(x, 1.f, 1.f).SetUpdate(true).SetEase(Ease::Linear);
    for (int i = 0; i < 3; ++i) Step(0.f, 0.5f);  // time scale 0
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(x, 1.f);
    Step(0.5f, 0.5f);
    EXPECT_EQ(scaled, 0);
    Step(0.5f, 0.5f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1);
}

// Endings are ordered by how far into the step they fall, not by creation order or by seconds
// left. Before the last step "late" has 0.4 scaled seconds to go and "real time" 0.6 real ones,
// yet 0.4 / 0.6 = 0.67 of the step comes after 0.6 / 1 = 0.6.
TEST_F(TweenTest, EndingsInOneUpdateRunInTheOrderTheyFallDue) {
    std::vector<std::string> order;
    float x = 0;
    Tweens::DelayedCall(
        1.f, [&] { order.push_back("late"); }, false);
    FloatTo(x, 1.f, 0.5f).SetDelay(0.45f).OnComplete([&] { order.push_back("tween"); });
    Tweens::DelayedCall(
        0.9f, [&] { order.push_back("early"); }, false);
    Tweens::DelayedCall(2.6f, [&] { order.push_back("real time"); });
    Step(0.4f, 1.f);
    Step(0.2f, 1.f);
    EXPECT_TRUE(order.empty());
    // Due at 0.5, 0.58, 0.6 and 0.67 of this last step.
    Step(0.6f, 1.f);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "tween", "real time", "late"}));
}

// Linked to a game object, a tween stops silently once the object is destroyed, and killing by the
// object reaches it; a later link by a check replaces the object link.
TEST_F(TweenTest, LinkToAnObjectStopsWithTheObject) {
    GameObject* go = GameObject::Create("owner");
    GameObject* other = GameObject::Create("other");
    float x = 0, y = 0, z = 0;
    int calls = 0;
    Tween t = FloatTo(x, 1.f, 1.f).SetLink(go).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    FloatTo(y, 1.f, 1.f).SetLink(other);
    // The second SetLink takes the place of the first, so destroying go must not stop this tween.
    Tween relinked = FloatTo(z, 1.f, 1.f).SetLink(go).SetLink(&z, [] { return true; });
    Step(0.5f);
    EXPECT_GT(x, 0.f);
    DestroyImmediate(go);
    const float at = x;
    Step(0.6f);
    EXPECT_EQ(x, at) << "no setter runs once the object is gone";
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(z, 1.f) << "its link is now the check, which holds";
    FloatTo(y, 0.f, 1.f).SetLink(other);
    // The first tween on y ended after 1.1 seconds, so only the new one is left to be counted.
    EXPECT_EQ(Tweens::Kill(other), 1);
}

// The addresses of a and b serve only as keys; the integers are not read. Kill matches a key
// whether it was given as target or as link, hence 2. As this happens before the first update, x
// and y are still 0.
TEST_F(TweenTest, KillByTargetAndLink) {
    int a = 0, b = 0;
    float x = 0, y = 0, z = 0;
    FloatTo(x, 1.f, 1.f).SetTarget(&a);
    FloatTo(y, 1.f, 1.f).SetLink(&a, [] { return true; });
    Tween other = FloatTo(z, 1.f, 1.f).SetTarget(&b);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    Step(1.f);
    EXPECT_EQ(x, 0.f);
    EXPECT_EQ(y, 0.f);
    EXPECT_EQ(z, 1.f);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(Tweens::Kill(&a), 0);
}

TEST_F(TweenTest, LinkGoneStopsSilently) {
    bool alive = true;
    float x = 0;
    int calls = 0;
    // The setter and all the callbacks raise the same counter, so one comparison shows that none
    // of them ran after the link was lost.
    Tween t = Tweens::To<float>([&] { return x; },
                                [&](const float& v) {
                                    x = v;
                                    ++calls;
                                },
                                1.f, 1.f)
                  .SetLink(&alive, [&] { return alive; })
                  .OnUpdate([&] { ++calls; })
                  .OnComplete([&] { ++calls; })
                  .OnKill([&] { ++calls; });
    Step(0.5f);
    int before = calls;
    alive = false;
    Step(0.5f);
    EXPECT_EQ(calls, before) << "no setter or callback runs once the link is gone";
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    t.Kill(true);
    EXPECT_EQ(calls, before);
}

TEST_F(TweenTest, TweenMadeInACallbackWaitsForTheNextUpdate) {
    float x = 0, y = 0;
    // The new tween gets no time from the update that created it, so y is still 0 after this step
    // and has moved by half a second's worth after the next.
    FloatTo(x, 1.f, 0.5f).OnComplete([&] { FloatTo(y, 1.f, 1.f).SetEase(Ease::Linear); });
    Step(0.5f);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 0.f);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    Step(0.5f);
    EXPECT_NEAR(y, 0.5f, 1e-6f);
}

TEST_F(TweenTest, CallbacksMayKillAnything) {
    float x = 0, y = 0;
    int yUpdates = 0;
    // Declared before the tween is made so that the callback can capture it by reference; by the
    // time the callback runs, it holds the handle of the tween being updated.
    Tween self;
    self = FloatTo(x, 1.f, 1.f).OnUpdate([&] { self.Kill(); });
    FloatTo(y, 1.f, 1.f).OnUpdate([&] { ++yUpdates; });
    FloatTo(x, 1.f, 1.f).OnUpdate([&] { Tweens::KillAll(true); });
    Step(0.1f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_EQ(y, 1.f) << "KillAll(true) completed the other tween";
    // One update comes from y's own turn in the step and one from being completed by KillAll. This
    // relies on y having its turn before the tween that kills everything.
    EXPECT_EQ(yUpdates, 2);
}

// Ids are not shared between a finished tween and a later one, so calls through the old handle
// must leave the new tween playing. A default handle accepts calls in the same harmless way.
TEST_F(TweenTest, HandlesOfFinishedTweensStayInactive) {
    float x = 0;
    Tween first = FloatTo(x, 1.f, 0.1f);
    Step(0.2f);
    Tween second = FloatTo(x, 2.f, 1.f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_NE(first.Id(), second.Id());
    first.Kill();
    first.SetEase(Ease::Linear).Pause();
    EXPECT_TRUE(second.IsPlaying());
    Tween empty;
    empty.Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

// Two hops in one second take 0.5 each. At 0.125 the first hop is a quarter done, so the height
// above the ground is 4 * 2 * 0.25 * 0.75 = 1.5, while x moves evenly over the whole second to 4 *
// 0.125 = 0.5.
TEST_F(TweenTest, JumpHopsAndLands) {
    Vec3 p{0, 1, 0};
    bool landed = false;
    Tweens::Jump([&] { return p; }, [&](const Vec3& v) { p = v; }, Vec3{4, 1, 0}, 2.f, 2, 1.f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { landed = true; });
    Step(0.125f);
    EXPECT_NEAR(p.x, 0.5f, 1e-5f);
    EXPECT_NEAR(p.y, 1 + 2 * 4 * 0.25f * 0.75f, 1e-5f);
    Step(0.125f);
    EXPECT_NEAR(p.y, 3.f, 1e-5f) << "top of the first hop";
    Step(0.25f);
    EXPECT_NEAR(p.x, 2.f, 1e-5f);
    EXPECT_NEAR(p.y, 1.f, 1e-5f) << "on the ground between hops";
    Step(0.5f);
    EXPECT_EQ(p, (Vec3{4, 1, 0}));
    EXPECT_TRUE(landed);
}

// Ten swings in one second make a period of 0.1. At 0.025 the swing is at its peak, faded by the
// elapsed time to 1 - 0.025 = 0.975; at 0.075 it is on the opposite side of the start.
TEST_F(TweenTest, PunchSwingsAndReturns) {
    Vec3 s{1, 1, 1};
    Tweens::Punch([&] { return s; }, [&](const Vec3& v) { s = v; }, Vec3{1, 1, 1}, 1.f, 10, 1);
    Step(0.025f);  // the first swing peaks a quarter of a period in
    EXPECT_NEAR(s.x, 1 + 0.975f, 1e-4f);
    Step(0.05f);  // and swings back past the start
    EXPECT_LT(s.x, 1.f);
    Step(1.f);
    EXPECT_EQ(s, (Vec3{1, 1, 1}));

    Vec2 q{1, 1};
    float lowest = 1;
    Tweens::Punch([&] { return q; }, [&](const Vec2& v) { q = v; }, Vec2{0.5f, 0.5f}, 1.f, 10, 0)
        .OnUpdate([&] { lowest = std::min(lowest, q.x); });
    for (int i = 0; i < 100; ++i) Step(0.01f);
    EXPECT_GE(lowest, 1.f) << "no elasticity: never swings back past the start";
    EXPECT_EQ(q, (Vec2{1, 1}));
}

// Making the tween writes nothing, even with no duration; the end value and the completion wait
// for the first update.
TEST_F(TweenTest, ZeroDurationEndsOnItsFirstUpdate) {
    float x = 0;
    int completes = 0;
    FloatTo(x, 3.f, 0.f).OnComplete([&] { ++completes; });
    EXPECT_EQ(x, 0.f);
    Step(0.01f);
    EXPECT_EQ(x, 3.f);
    EXPECT_EQ(completes, 1);
}

// Halfway, the rotation has turned half of its 90 degrees, and green falls from 1 to 0.5 while
// alpha rises from 0 to 0.5.
TEST_F(TweenTest, QuatAndColourBlend) {
    Quat q{1, 0, 0, 0};
    Quat end = glm::angleAxis(glm::radians(90.f), Vec3{0, 1, 0});
    Tweens::To<Quat>([&] { return q; }, [&](const Quat& v) { q = v; }, end, 1.f).SetEase(Ease::Linear);
    Color c{1, 1, 1, 0};
    Tweens::To<Color>([&] { return c; }, [&](const Color& v) { c = v; }, Color{1, 0, 1, 1}, 1.f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 45.f, 1e-3f);
    EXPECT_NEAR(c.a, 0.5f, 1e-6f);
    EXPECT_NEAR(c.g, 0.5f, 1e-6f);
    Step(0.5f);
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 90.f, 1e-3f);
    EXPECT_EQ(c, (Color{1, 0, 1, 1}));
}

TEST_F(TweenTest, FloatCountsBetweenGivenNumbers) {
    std::vector<float> seen;
    Tweens::Float(10.f, 20.f, 1.f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Step(0.5f);
    Step(0.5f);
    // The setter runs once per step. This must stop the test on a mismatch, because the next lines
    // index the vector.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 15.f, 1e-6f);
    EXPECT_EQ(seen[1], 20.f);
}

// A tween that plays once draws exactly the blend at its elapsed time over its length, for short
// and long lengths alike and on the frames just before its end, where the time left is only a
// few float steps more than what counts as ended.
TEST_F(TweenTest, AOnceOnlyTweenDrawsTheBlendOfItsTimeAtAnyLength) {
    for (float duration : {0.2f, 1.f, 63.99f, 64.f, 64.5f, 300.f, 5000.f}) {
        SCOPED_TRACE(duration);
        float x = 2;
        FloatTo(x, -7.f, duration).SetEase(Ease::InOutSine);
        // Most of the way in big steps, then a step to just before where it counts as ended.
        std::vector<float> steps(9, duration / 10);
        // Summed in float just as the loop below does, so that the step added next is measured
        // from the rounded sum and not from an ideal nine tenths.
        float elapsed = 0;
        for (float dt : steps) elapsed += dt;
        steps.push_back(duration - 3e-5f - elapsed);
        steps.push_back(1.5e-5f);
        elapsed = 0;
        for (float dt : steps) {
            Step(dt);
            elapsed += dt;
            // From here the tween may already count as ended and hold its end value. Long lengths
            // can get here early: floats near 5000 are about 0.0005 apart, so the tiny last steps
            // are lost in rounding.
            if (elapsed >= duration - 1e-5f) break;
            const float expected = 2 + (-7.f - 2) * Evaluate(Ease::InOutSine, elapsed / duration);
            // The comparison is exact, so a change in how the blend is rounded fails here even if
            // the curve stays the same.
            ASSERT_EQ(x, expected) << "at " << elapsed;
        }
        Step(duration);
        EXPECT_EQ(x, -7.f);
    }
}
