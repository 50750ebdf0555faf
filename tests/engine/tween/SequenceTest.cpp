/*
 * Checks how a Sequence lays tweens, callbacks and pauses on one timeline and plays them as a
 * single tween. Most tests build a sequence over local floats, advance it with Run in quarter
 * seconds and compare the floats with values worked out from the timeline. Callbacks write their
 * name and the fixture's clock into a log, which shows both order and time. Linear easing keeps
 * the expected values simple fractions of the duration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace Engine;

namespace {
// The tween keeps a reference to value and reads and writes it while it plays, so the variable
// must outlive the tween.
Tween Linear(float& value, float end, float duration) {
    return Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                             duration)
        .SetEase(Ease::Linear);
}
}  // namespace

class SequenceTest : public TweenTest {
protected:
    // Advances in quarter seconds, keeping the clock for callbacks to read.
    void Run(float seconds) {
        // The small margin keeps rounding from adding a step: Run(0.5f) makes exactly two. A
        // length that is not a multiple of 0.25 is rounded up.
        for (float t = 0; t < seconds - 1e-6f; t += 0.25f) {
            clock += 0.25f;
            Step(0.25f);
        }
    }
    float clock = 0;
    std::vector<std::string> log;
    // Keeps four characters of the number, so 0.500000 becomes "0.50"; that suits times below ten.
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(clock).substr(0, 4)); }
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksKeepTheirTimes) {
    float a = 0, b = 0, c = 0, d = 0;
    bool done = false;
    Sequence s = Tweens::NewSequence()
                     .Append(Linear(a, 1.f, 1.f))           // 0 .. 1
                     .Join(Linear(b, 2.f, 0.5f))            // 0 .. 0.5
                     .Append(Linear(c, 4.f, 1.f))           // 1 .. 2
                     .Insert(0.25f, Linear(d, 1.f, 0.5f))   // 0.25 .. 0.75
                     .AppendCallback([&] { Mark("end"); })  // 2
                     .InsertCallback(0.5f, [&] { Mark("half"); })
                     .AppendInterval(0.5f)  // to 2.5
                     .OnComplete([&] { done = true; });
    EXPECT_EQ(Tweens::ActiveCount(), 1u) << "the parts belong to the sequence";
    Run(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-6f);
    EXPECT_EQ(b, 2.f);
    EXPECT_NEAR(d, 0.5f, 1e-6f);
    EXPECT_EQ(c, 0.f) << "not reached yet";
    Run(1.f);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(d, 1.f);
    // At 1.5 seconds c is halfway through its span from 1 to 2, so it stands at half of 4.
    EXPECT_NEAR(c, 2.f, 1e-6f);
    Run(0.5f);
    EXPECT_EQ(c, 4.f);
    EXPECT_FALSE(done) << "the closing interval still runs";
    EXPECT_TRUE(s.IsPlaying());
    Run(0.5f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"half@0.50", "end@2.00"}));
}

// The second tween reads its start only when its turn comes: halfway from 1 to 3 is 2. Had it read
// x when it was built, it would run from 0 and stand at 1.5.
TEST_F(SequenceTest, LaterStepsReadTheValueEarlierStepsLeft) {
    float x = 0;
    Tweens::NewSequence().Append(Linear(x, 1.f, 1.f)).Append(Linear(x, 3.f, 1.f));
    Run(1.5f);
    EXPECT_NEAR(x, 2.f, 1e-6f);
    Run(0.5f);
    EXPECT_EQ(x, 3.f);
}

TEST_F(SequenceTest, OneBigStepRunsEveryPartAndCallbackInOrder) {
    float x = 0;
    Tweens::NewSequence()
        .AppendCallback([&] { Mark("first"); })
        .Append(Linear(x, 1.f, 1.f).OnComplete([&] { Mark("moved"); }))
        .AppendCallback([&] { Mark("last"); })
        .OnComplete([&] { Mark("done"); });
    // Calls Step directly, so the clock stays at 0 and every mark reads 0.00; what counts here is
    // the order within one step.
    Step(10.f);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"first@0.00", "moved@0.00", "last@0.00", "done@0.00"}));
}

TEST_F(SequenceTest, PrependMovesEverythingLater) {
    float a = 0, b = 0;
    // Both prepends push back what is already there: b ends up at 0.5 to 1 and a at 1 to 2. That
    // is why a is still 0 after one second and halfway at 1.5.
    Tweens::NewSequence().Append(Linear(a, 1.f, 1.f)).Prepend(Linear(b, 1.f, 0.5f)).PrependInterval(0.5f);
    Run(1.f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(a, 0.f);
    Run(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-6f);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheBeginning) {
    float x = 0;
    int starts = 0;
    bool done = false;
    Tweens::NewSequence()
        .AppendCallback([&] { ++starts; })
        .Append(Linear(x, 2.f, 1.f))
        .SetLoops(2)
        .OnComplete([&] { done = true; });
    Run(0.5f);
    EXPECT_NEAR(x, 1.f, 1e-6f);
    Run(1.f);  // into the second loop
    EXPECT_NEAR(x, 1.f, 1e-6f);
    // The callback sits at time 0 of the timeline, so it runs again when the second loop begins.
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(done);
    Run(0.5f);
    EXPECT_EQ(x, 2.f);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwards) {
    float x = 0, y = 0;
    Tweens::NewSequence().Append(Linear(x, 1.f, 1.f)).Append(Linear(y, 1.f, 1.f)).SetLoops(2, LoopType::Yoyo);
    // The second loop runs from 2 back to 0 on the timeline. At 2.5 seconds it stands at 1.5,
    // where x is complete and y is half done; at 3.5 it stands at 0.5.
    Run(2.5f);
    EXPECT_EQ(x, 1.f);
    EXPECT_NEAR(y, 0.5f, 1e-6f);
    Run(1.f);
    EXPECT_NEAR(x, 0.5f, 1e-6f);
    EXPECT_EQ(y, 0.f);
    Run(0.5f);
    EXPECT_EQ(x, 0.f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, KillCompleteRunsTheRest) {
    float a = 0, b = 0;
    int calls = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(Linear(a, 1.f, 1.f))
                     .AppendCallback([&] { ++calls; })
                     .Append(Linear(b, 1.f, 1.f))
                     .OnComplete([&] { ++calls; });
    Run(0.5f);
    // Completing jumps to the end and still runs the callback in between and OnComplete, two calls
    // in all. The plain Kill further down leaves c where it was and runs neither.
    s.Kill(true);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(s.IsActive());

    float c = 0;
    Sequence t = Tweens::NewSequence().Append(Linear(c, 1.f, 1.f)).OnComplete([&] { ++calls; });
    Run(0.5f);
    t.Kill();
    Run(1.f);
    EXPECT_NEAR(c, 0.5f, 1e-6f);
    EXPECT_EQ(calls, 2);
}

// The delay becomes part of the first tween's slot: a waits until 0.5 and moves until 1, and only
// then does b start.
TEST_F(SequenceTest, ChildDelayCountsOnTheTimeline) {
    float a = 0, b = 0;
    Tweens::NewSequence().Append(Linear(a, 1.f, 0.5f).SetDelay(0.5f)).Append(Linear(b, 1.f, 0.5f));
    Run(0.5f);
    EXPECT_EQ(a, 0.f);
    Run(0.5f);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 0.f);
    Run(0.25f);
    EXPECT_NEAR(b, 0.5f, 1e-6f);
}

TEST_F(SequenceTest, PartsCannotBeControlledOrReused) {
    LogCapture quiet;
    float x = 0, y = 0;
    Tween part = Linear(x, 1.f, 1.f);
    Sequence s = Tweens::NewSequence().Append(part);
    part.Kill();  // ignored: the sequence decides
    EXPECT_TRUE(part.IsActive());
    Tween started = Linear(y, 1.f, 1.f);
    Run(0.25f);
    s.AppendInterval(5.f);                                                // a running sequence cannot grow
    Sequence other = Tweens::NewSequence().Append(part).Append(started);  // nested, running: both refused
    EXPECT_TRUE(started.IsPlaying());
    // One message for each refusal: the Kill of a part, the interval added to a running sequence,
    // and the two appends to the other sequence.
    EXPECT_EQ(quiet.Count("Tween:"), 4u);
    Run(0.75f);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 1.f);
    // The five second interval was refused, so the sequence ends with its only part, after 0.25 +
    // 0.75 seconds.
    EXPECT_FALSE(s.IsActive()) << "ended at its own length";
    EXPECT_FALSE(part.IsActive()) << "gone with its sequence";
    EXPECT_FALSE(other.IsActive());
}

TEST_F(SequenceTest, NestedSequenceAndUnscaledTime) {
    float a = 0, b = 0;
    Sequence inner = Tweens::NewSequence().Append(Linear(a, 1.f, 0.5f)).Append(Linear(b, 1.f, 0.5f));
    bool done = false;
    Tweens::NewSequence().AppendInterval(0.5f).Append(inner).SetUpdate(true).OnComplete([&] { done = true; });
    // Passes no scaled time and a quarter second of real time, which moves the sequence only
    // because of SetUpdate(true). After three steps it is 0.25 seconds into the inner sequence,
    // halfway through a.
    for (int i = 0; i < 3; ++i) Step(0.f, 0.25f);
    EXPECT_NEAR(a, 0.5f, 1e-6f);
    for (int i = 0; i < 3; ++i) Step(0.f, 0.25f);
    EXPECT_EQ(a, 1.f);
    EXPECT_NEAR(b, 1.f, 1e-6f);
    EXPECT_TRUE(done);
}

// The sequence has no length, yet it must not run its callback while being built; the first update
// runs it and ends the sequence.
TEST_F(SequenceTest, CallbackAtTheStartRunsOnTheFirstUpdate) {
    int calls = 0;
    Tweens::NewSequence().AppendCallback([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Step(0.01f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}
