/*
 * Exercises how an animator chooses its state and holds its parameters: default states, triggers,
 * direct Play calls and Rebind. Many of the tests share one small controller, and after each
 * change they read the state info, often on both sides of a tick, because Play acts at once while
 * a trigger waits for the next update. The closing test needs no world and checks the controller's
 * own list of mistakes in its data.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace Engine;

namespace {

// Idle (default, loops), Run (loops), Attack (one pass). "Idle" from any state; "Stop" only
// from Run.
std::shared_ptr<AnimatorController> Unit() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Unit";
    c->AddClip(AnimationClip("Idle", 1.0f, true).AddEvent(0.0f, "IdleStart"))
        .AddClip(AnimationClip("Run", 0.5f, true))
        .AddClip(AnimationClip("Attack", 1.0f));
    // Idle has to come first: no default is set here, and the first state added takes that role.
    c->AddState("Idle", "Idle").AddState("Run", "Run").AddState("Attack", "Attack");
    // The arguments are the target state and the trigger. Idle may be the current state too, in
    // which case it restarts.
    c->AddAnyStateTransition("Idle", "Idle");
    // The arguments are the state left, the state entered and the trigger.
    c->AddTransition("Run", "Idle", "Stop");
    return c;
}

}  // namespace

// The state can be read straight after the animator is made, with no tick needed. The new default
// is set before the second animator is made, and that one starts in Run.
TEST_F(AnimatorTest, StartsInTheDefaultState) {
    auto c = Unit();
    EXPECT_TRUE(Make(c)->GetCurrentStateInfo().IsName("Idle"));
    c->SetDefaultState("Run");
    auto* animator = Make(c);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Run"));
    EXPECT_FALSE(animator->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_EQ(animator->currentStateName(), "Run");
}

// The transition is taken at the start of the update and the whole frame then plays in Idle, hence
// 0.125 and not 0 after one step. Three more frames bring it to 0.5. Had the trigger survived,
// Idle would have restarted and the time would be lower.
TEST_F(AnimatorTest, TriggerMovesAtTheNextUpdateOnceAndIsConsumed) {
    EventLog* log;
    auto* animator = Make(Unit(), &log);
    animator->Play("Attack");
    Step(2);
    log->heard.clear();
    animator->SetTrigger("Idle");
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Attack"));  // not before the update
    Step(1);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_FALSE(animator->IsTriggerSet("Idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.125f);
    Step(3);  // no second restart
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
    EXPECT_EQ(log->Frames("IdleStart"), (std::vector<int>{3}));
}

TEST_F(AnimatorTest, AnyStateTriggerRestartsTheSameState) {
    auto* animator = Make(Unit());
    Step(4);
    animator->SetTrigger("Idle");
    Step(1);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.125f);
}

// A trigger that finds no transition stays set through updates and through a Play. It is used up
// in the first update in which the current state has a transition for it.
TEST_F(AnimatorTest, TriggerWithoutATransitionFromHereWaitsForOne) {
    auto* animator = Make(Unit());
    animator->Play("Attack");
    animator->SetTrigger("Stop");  // only leaves Run
    Step(2);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Attack"));
    EXPECT_TRUE(animator->IsTriggerSet("Stop"));
    animator->Play("Run");
    Step(1);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_FALSE(animator->IsTriggerSet("Stop"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsIt) {
    auto* animator = Make(Unit());
    animator->Play("Run");
    animator->SetTrigger("Stop");
    // A trigger is a flag and not a count, so the single reset below clears both calls.
    animator->SetTrigger("Stop");  // setting twice is still one
    animator->ResetTrigger("Stop");
    Step(2);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Run"));
    EXPECT_FALSE(animator->IsTriggerSet("Stop"));
}

TEST_F(AnimatorTest, PlayRestartsAndAnUnknownStateIsAWarning) {
    auto* animator = Make(Unit());
    animator->Play("Run");
    Step(3);
    animator->Play("Run");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.0f);
    LogCapture capture;
    // An unknown name leaves the current state playing and is reported in the log, which is why
    // the capture must exist before this call.
    animator->Play("Fly");
    EXPECT_TRUE(capture.Contains("no state 'Fly'"));
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Run"));
    EXPECT_FALSE(animator->HasState("Fly"));
    EXPECT_TRUE(animator->HasState("Attack"));
}

// Declared values are starting values, and an undeclared float reads as 0. Rebind drops what was
// set since: blend goes from 0.75 back to 0.25 and combo from 5 back to 2.
TEST_F(AnimatorTest, ParametersReadTheirStartingValuesUntilSet) {
    auto c = Unit();
    c->DeclareFloat("blend", 0.25f).DeclareBool("grounded", true).DeclareInteger("combo", 2);
    auto* animator = Make(c);
    EXPECT_FLOAT_EQ(animator->GetFloat("blend"), 0.25f);
    EXPECT_TRUE(animator->GetBool("grounded"));
    EXPECT_EQ(animator->GetInteger("combo"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("missing"), 0.0f);
    animator->SetFloat("blend", 0.75f);
    animator->SetBool("grounded", false);
    animator->SetInteger("combo", 5);
    EXPECT_FLOAT_EQ(animator->GetFloat("blend"), 0.75f);
    EXPECT_FALSE(animator->GetBool("grounded"));
    EXPECT_EQ(animator->GetInteger("combo"), 5);
    animator->Rebind();
    EXPECT_FLOAT_EQ(animator->GetFloat("blend"), 0.25f);
    EXPECT_EQ(animator->GetInteger("combo"), 2);
}

// Without a controller the calls leave a warning and the state name stays empty, and ticking such
// an animator must do no harm.
TEST_F(AnimatorTest, NoControllerPlaysNothing) {
    auto* go = GameObject::Create("Empty");
    auto* animator = go->AddComponent<Animator>();
    LogCapture capture;
    animator->Play("Idle");
    animator->SetTrigger("Idle");
    Step(2);
    EXPECT_TRUE(capture.Contains("no controller"));
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "");
    EXPECT_EQ(animator->currentStateName(), "");
}

// The event at 0.3 s lies beyond the clip's end but still fires, once, in the first frame. The
// normalized time is reported as 1, where dividing by the zero length would give no usable number.
TEST_F(AnimatorTest, ZeroLengthClipIsOverAtOnce) {
    auto c = std::make_shared<AnimatorController>();
    c->AddClip(AnimationClip("Blink", 0.0f).AddEvent(0.3f, "Blinked"));
    c->AddState("Blink", "Blink");
    EventLog* log;
    auto* animator = Make(c, &log);
    Step(3);
    EXPECT_EQ(log->Frames("Blinked"), (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 1.0f);
}

TEST(AnimatorController, ProblemsNameWhatIsWrong) {
    AnimatorController c;
    c.name = "Knight";
    // With no states at all this is the single message. The list is worked out anew on each call,
    // so the message is gone once states have been added.
    EXPECT_EQ(c.Problems(), (std::vector<std::string>{"animator controller 'Knight': has no states"}));
    c.AddClip(AnimationClip("Idle", 1, true)).AddClip(AnimationClip("Idle", 1, true));
    c.AddState("Idle", "Idle").AddState("Run", "Running");
    c.AddTransition("Jump", "Idle", "Land").AddAnyStateTransition("Fly", "Up");
    AnimatorState s;
    s.name = "Hit";
    s.clip = "Idle";
    s.exitTo = "Gone";
    c.AddState(s).SetDefaultState("Sleep");
    // The whole list is compared, so order matters too: clips, states, the default state, then
    // transitions.
    const std::vector<std::string> expected = {
        "animator controller 'Knight': clip 'Idle' is listed twice",
        "animator controller 'Knight': state 'Run' plays missing clip 'Running'",
        "animator controller 'Knight': state 'Hit' exits to missing state 'Gone'",
        "animator controller 'Knight': default state 'Sleep' is missing",
        "animator controller 'Knight': transition on 'Land' leaves missing state 'Jump'",
        "animator controller 'Knight': transition on 'Up' goes to missing state 'Fly'",
    };
    EXPECT_EQ(c.Problems(), expected);
    // The controller shared by the tests above must have no such mistakes itself.
    EXPECT_TRUE(Unit()->Problems().empty());
}
