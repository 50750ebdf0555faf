/*
 * Drives coroutines started on a behaviour and checks in which frame each kind of wait resumes and
 * what ends a routine early. Host supplies routines that append the current frame number to its
 * log, and the fixture gives each test a fresh world with one Host in it. A test starts routines,
 * advances the world with Tick and compares the log. Frame numbers begin at 0, so what runs inside
 * StartRoutine is logged as frame 0 and the first Tick is frame 1.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Core.h"
#include "engine/core/RoutineScheduler.h"

using namespace Engine;

namespace {

struct Host : Behaviour {
    std::vector<std::string> log;
    int counter = 0;

    // Has no end of its own, so it runs until something stops it. It logs before its first wait,
    // which lets a test tell a routine that started from one that was refused.
    Routine Ticker(std::string name) {
        for (;;) {
            log.push_back(name + "@" + std::to_string(Time::frameCount()));
            co_await NextFrame();
        }
    }
    Routine WaitScaled(float s) {
        co_await Seconds(s);
        log.push_back("scaled@" + std::to_string(Time::frameCount()));
    }
    Routine WaitReal(float s) {
        co_await SecondsRealtime(s);
        log.push_back("real@" + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        log.push_back("inner begin");
        co_await NextFrame();
        log.push_back("inner end@" + std::to_string(Time::frameCount()));
    }
    // Awaits Inner twice, so the log shows both when the outer body resumes and whether a second
    // nested routine begins in the same frame.
    Routine Outer() {
        log.push_back("outer begin");
        co_await Inner();
        log.push_back("outer after inner@" + std::to_string(Time::frameCount()));
        co_await Inner();
        log.push_back("outer end");
    }
    Routine Fixed() {
        for (int i = 0; i < 3; ++i) {
            co_await FixedStep();
            log.push_back("fixed" + std::to_string(i) + "@" + std::to_string(Time::frameCount()));
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    WorldScope scope;
    // Members are initialised in declaration order, so this has to stay below scope: the world
    // must exist before an object is created in it. The pointer does not own the Host, which dies
    // with its GameObject.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    void Tick(float dt = 0.01f) { scope.world().Tick(dt); }
    RoutineScheduler& scheduler() { return scope.world().routines(); }
};

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrame) {
    host->StartRoutine(host->Ticker("t"));
    EXPECT_EQ(host->log, (std::vector<std::string>{"t@0"}));
    Tick();
    Tick();
    EXPECT_EQ(host->log, (std::vector<std::string>{"t@0", "t@1", "t@2"}));
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedButNotWhenDisabled) {
    host->StartRoutine(host->Ticker("t"));
    host->SetEnabled(false);
    Tick();
    // The entries are t@0 from the start and t@1 from the Tick after disabling, so a disabled
    // behaviour's routines keep running.
    EXPECT_EQ(host->log.size(), 2u);
    host->gameObject()->SetActive(false);
    // Deactivation ends the routine at once; both counts are zero before any further Tick.
    EXPECT_EQ(host->routineCount(), 0);
    EXPECT_EQ(scheduler().liveCount(), 0u);
    host->gameObject()->SetActive(true);
    Tick();
    EXPECT_EQ(host->log.size(), 2u);  // reactivation does not revive it
}

TEST_F(RoutineTest, RefusedOnInactiveObject) {
    LogCapture capture;
    host->gameObject()->SetActive(false);
    RoutineHandle h = host->StartRoutine(host->Ticker("t"));
    EXPECT_FALSE(h);
    // Ticker logs before its first wait, so an empty log proves that not even the opening part of
    // the body ran.
    EXPECT_TRUE(host->log.empty());
    EXPECT_TRUE(capture.Contains("not active"));
}

TEST_F(RoutineTest, StopRoutineAndStopAll) {
    RoutineHandle a = host->StartRoutine(host->Ticker("a"));
    host->StartRoutine(host->Ticker("b"));
    EXPECT_EQ(host->routineCount(), 2);
    host->StopRoutine(a);
    Tick();
    // a logs only its opening entry, while b, started after it on the same host, goes on into
    // frame 1.
    EXPECT_EQ(host->log, (std::vector<std::string>{"a@0", "b@0", "b@1"}));
    host->StopAllRoutines();
    Tick();
    EXPECT_EQ(host->log.size(), 3u);
    EXPECT_EQ(host->routineCount(), 0);
}

TEST_F(RoutineTest, EndsWithItsDestroyedObject) {
    host->StartRoutine(host->Ticker("t"));
    Destroy(host->gameObject());
    Tick();
    // The destroyed object is gone by the end of that Tick, and its routine has to go with it,
    // because the body reads the host's log and would otherwise resume on freed memory.
    EXPECT_EQ(scheduler().liveCount(), 0u);
    Tick();  // must not touch the freed behaviour
}

TEST_F(RoutineTest, SecondsFollowScaledTimeRealtimeIgnoresTimeScaleZero) {
    Time::SetTimeScale(0);
    host->StartRoutine(host->WaitScaled(0.5f));
    host->StartRoutine(host->WaitReal(0.5f));
    for (int i = 0; i < 6; ++i) Tick(0.1f);
    // With the time scale at 0 scaled time stands still, so after six ticks of 0.1 only the
    // realtime wait is over, in the fifth frame.
    EXPECT_EQ(host->log, (std::vector<std::string>{"real@5"}));
    Time::SetTimeScale(1);
    for (int i = 0; i < 5; ++i) Tick(0.1f);
    // Scaled time starts to move in frame 7, so five ticks of 0.1 bring it to 0.5 in frame 11.
    EXPECT_EQ(host->log, (std::vector<std::string>{"real@5", "scaled@11"}));
}

TEST_F(RoutineTest, SecondsZeroStillWaitsAFrame) {
    host->StartRoutine(host->WaitScaled(0));
    EXPECT_TRUE(host->log.empty());
    Tick();
    EXPECT_EQ(host->log, (std::vector<std::string>{"scaled@1"}));
}

TEST_F(RoutineTest, UntilResumesInTheUpdateWhereTheConditionHolds) {
    int checks = 0;
    host->StartRoutine([this, &checks]() -> Routine {
        co_await Until([this, &checks] {
            ++checks;
            return host->counter >= 2;
        });
        host->log.push_back("until@" + std::to_string(Time::frameCount()));
    });
    Tick();
    host->counter = 2;
    Tick();
    EXPECT_EQ(host->log, (std::vector<std::string>{"until@2"}));
    // One check in frame 1, which fails, and one in frame 2, which holds. Starting the routine
    // does not test the condition, or the count would be 3, and the last Tick shows that it is not
    // asked again once met.
    EXPECT_EQ(checks, 2);
    Tick();
    EXPECT_EQ(checks, 2);
}

TEST_F(RoutineTest, NestedRoutineRunsToCompletionBeforeTheOuterGoesOn) {
    host->StartRoutine(host->Outer());
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer begin", "inner begin"}));
    Tick();
    Tick();
    // Frame 1 finishes the first Inner, resumes Outer and starts the second Inner without losing a
    // frame in between. Frame 2 finishes that one and Outer with it.
    EXPECT_EQ(host->log,
              (std::vector<std::string>{"outer begin", "inner begin", "inner end@1", "outer after inner@1",
                                        "inner begin", "inner end@2", "outer end"}));
    EXPECT_EQ(host->routineCount(), 0);
}

TEST_F(RoutineTest, StoppingAnOuterRoutineFreesTheNestedOne) {
    RoutineHandle h = host->StartRoutine(host->Outer());
    host->StopRoutine(h);
    Tick();
    EXPECT_EQ(host->log.size(), 2u);  // ASan reports the frames if they leak
    EXPECT_EQ(scheduler().liveCount(), 0u);
}

TEST_F(RoutineTest, FixedStepResumesAfterEachFixedStep) {
    host->StartRoutine(host->Fixed());
    Tick(0.01f);  // no fixed step yet
    Tick(0.05f);  // 0.06 accumulated: three steps
    // All three waits end within frame 2, so FixedStep counts fixed steps and not frames. A long
    // frame can resume the same routine several times.
    EXPECT_EQ(host->log, (std::vector<std::string>{"fixed0@2", "fixed1@2", "fixed2@2"}));
}

TEST_F(RoutineTest, LambdaCapturesLiveAsLongAsTheRoutine) {
    auto text = std::make_shared<std::string>("kept");
    // A coroutine lambda reaches its captures through the closure object, not through copies in
    // its own frame. The closure here is a temporary, so it has to be kept alive until the routine
    // ends, or *text would read freed memory after the wait.
    host->StartRoutine([this, text]() -> Routine {
        co_await NextFrame();
        host->log.push_back(*text);
    });
    std::weak_ptr<std::string> watch = text;
    // Leaves the routine's closure as the last owner of the string, so watch shows exactly when
    // the captures are released.
    text.reset();
    Tick();
    EXPECT_EQ(host->log, (std::vector<std::string>{"kept"}));
    EXPECT_TRUE(watch.expired());  // released once the routine ended
}

TEST_F(RoutineTest, RoutineCanStopItselfAndDestroyItsObject) {
    host->StartRoutine([this]() -> Routine {
        co_await NextFrame();
        Destroy(host->gameObject());
        // Called from inside the routine being stopped. The body still runs on to its next
        // co_await and is not resumed from there, so the frame must not be freed while it is
        // executing.
        host->StopAllRoutines();
        co_await NextFrame();
        host->log.push_back("never");
    });
    Tick();
    Tick();
    // host points to a destroyed object by now, so its log cannot be read; the search and the live
    // count are checked instead.
    EXPECT_EQ(FindObjectOfType<Host>(), nullptr);
    EXPECT_EQ(scheduler().liveCount(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithAnError) {
    LogCapture capture;
    host->StartRoutine([this]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    });
    Tick();
    EXPECT_TRUE(capture.Contains("boom"));
    // The exception does not escape from Tick, and the routine that threw no longer counts as
    // running.
    EXPECT_EQ(host->routineCount(), 0);
}

}  // namespace
