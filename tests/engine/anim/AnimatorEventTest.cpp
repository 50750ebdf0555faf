/*
 * Exercises an animator's clock by checking which frame a clip's events are heard in. A typical
 * test builds a controller of clips and states, puts an animator on an object with a listener
 * beside it, ticks the world, then compares the names or frame numbers the listener wrote down.
 * Frames count from 1, so at 0.125 s a frame an event at 0.5 s belongs to frame 4. Later tests
 * have listeners change the object from inside a handler, by switching state or by disabling,
 * adding or destroying components, to pin down who still hears the event under way.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Objects.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace Engine;

namespace {

// "Attack" loops over 1 s with a hit at 0.5 s, its speed scaled by "attackSpeed".
std::shared_ptr<AnimatorController> LoopingAttack() {
    auto c = std::make_shared<AnimatorController>();
    c->AddClip(AnimationClip("Melee", 1.0f, true).AddEvent(0.5f, "Hit"));
    // The parameter is not declared on the controller. It still reads 1 until a test sets it, so
    // the clip runs at its natural rate by default.
    c->AddState("Attack", "Melee", "attackSpeed");
    return c;
}

}  // namespace

TEST_F(AnimatorTest, LoopingEventFiresOncePerPassAtItsTime) {
    EventLog* log;
    Make(LoopingAttack(), &log);
    Step(20);  // 2.5 s
    EXPECT_EQ(log->Frames("Hit"), (std::vector<int>{4, 12, 20}));
}

// The clip advances each frame by frame time x time scale x animator speed x speed float. With
// both speeds at 2 that is 0.125 x 4 = 0.5 s, so the hit comes in frame 1 and then every second
// frame. At time scale 0.5 a frame adds 0.0625 s: the hit falls in frame 8, and the next would
// need frame 24, beyond the 16 played. A negative float stands still like zero and does not play
// backwards.
TEST_F(AnimatorTest, PlaybackRateFollowsSpeedsAndClock) {
    struct Case {
        const char* what;
        float animatorSpeed, speedFloat, timeScale;
        bool unscaled;
        std::vector<int> frames;  // of the hits within 16 frames (2 s)
    };
    const Case cases[] = {
        {"speed float doubles", 1, 2, 1, false, {2, 6, 10, 14}},
        {"speed float halves", 1, 0.5f, 1, false, {8}},
        {"animator speed multiplies", 2, 2, 1, false, {1, 3, 5, 7, 9, 11, 13, 15}},
        {"time scale slows", 1, 1, 0.5f, false, {8}},
        {"unscaled ignores time scale", 1, 1, 0.5f, true, {4, 12}},
        {"zero float holds", 1, 0, 1, false, {}},
        {"negative float holds", 1, -1, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The expected frames count from 1 in every case, which needs a new world per case. Step()
        // would tick the fixture's own scope, so the loop below ticks this world directly.
        WorldScope fresh;
        EventLog* log;
        auto* go = GameObject::Create("Unit");
        auto* animator = go->AddComponent<Animator>(LoopingAttack());
        log = go->AddComponent<EventLog>();
        animator->speed = c.animatorSpeed;
        animator->unscaledTime = c.unscaled;
        animator->SetFloat("attackSpeed", c.speedFloat);
        Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < 16; ++i) fresh.world().Tick(kFrame);
        EXPECT_EQ(log->Frames("Hit"), c.frames);
    }
}

// The reported speed is the product of the animator's speed and the state's parameter, 2 x 1.5 =
// 3. It is read without a tick in between, so both setters must show at once.
TEST_F(AnimatorTest, SpeedParameterStartsAtOneAndReportsInStateInfo) {
    auto* animator = Make(LoopingAttack());
    EXPECT_FLOAT_EQ(animator->GetFloat("attackSpeed"), 1.0f);
    animator->SetFloat("attackSpeed", 1.5f);
    animator->speed = 2;
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().speed, 3.0f);
}

// The first frame ends at 0.25 s, just past A at 0.2 s. The second runs from 0.25 s to 1.75 s and
// so crosses B and C at 0.6 s, A again at 1.2 s, and B and C again at 1.6 s. Events must come out
// pass by pass, not grouped by name or in the order they were added.
TEST_F(AnimatorTest, EventsOfOneClipFireInTimeOrderEvenInOneLongFrame) {
    auto c = std::make_shared<AnimatorController>();
    // Added out of order; the two at 0.6 keep the order they were added in.
    c->AddClip(
        AnimationClip("Combo", 1.0f, true).AddEvent(0.6f, "B").AddEvent(0.2f, "A").AddEvent(0.6f, "C"));
    c->AddState("Combo", "Combo");
    EventLog* log;
    Make(c, &log);
    Step(1, 0.25f);
    EXPECT_EQ(log->Names(), (std::vector<std::string>{"A"}));
    // The cap on frame length is raised first so that the 1.5 s frame below arrives whole.
    Time::SetMaximumDeltaTime(10);
    Step(1, 1.5f);  // one long frame: the rest of this pass and most of the next
    EXPECT_EQ(log->Names(), (std::vector<std::string>{"A", "B", "C", "A", "B", "C"}));
}

TEST_F(AnimatorTest, EventAtClipStartFiresOnEntryAndOncePerLoop) {
    auto c = std::make_shared<AnimatorController>();
    c->AddClip(AnimationClip("Run", 0.5f, true).AddEvent(0.0f, "Step"));
    c->AddState("Run", "Run");
    EventLog* log;
    auto* animator = Make(c, &log);
    Step(4);  // 0.5 s: the start, then the start of the second pass
    EXPECT_EQ(log->Frames("Step"), (std::vector<int>{1, 4}));
    // Play itself fires nothing, or frame 4 would be listed twice. The start event waits for the
    // next tick, frame 5.
    animator->Play("Run");  // a restart fires the start again, once
    Step(1);
    EXPECT_EQ(log->Frames("Step"), (std::vector<int>{1, 4, 5}));
}

// Time keeps counting after the clip has ended, 32 x 0.125 = 4 s over a 1 s clip giving 4.0, while
// the phase stops at 1. An event placed right at the end still fires, in frame 8, and is not
// repeated during the three seconds that follow.
TEST_F(AnimatorTest, NonLoopingClipFiresOnceAndHoldsItsLastFrame) {
    auto c = std::make_shared<AnimatorController>();
    c->AddClip(AnimationClip("Dead", 1.0f).AddEvent(0.5f, "Fall").AddEvent(1.0f, "Down"));
    c->AddState("Dead", "Dead");
    EventLog* log;
    auto* animator = Make(c, &log);
    Step(32);
    EXPECT_EQ(log->Frames("Fall"), (std::vector<int>{4}));
    EXPECT_EQ(log->Frames("Down"), (std::vector<int>{8}));
    AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("Dead"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 4.0f);
    EXPECT_FLOAT_EQ(info.Phase(), 1.0f);
    EXPECT_FLOAT_EQ(animator->currentPhase(), 1.0f);  // a finished clip holds its last frame
}

// The second frame is split between two states: 0.05 s finishes Hit and the remaining 0.2 s goes
// to Idle. Idle's start event therefore fires in that same frame 2. The time is compared with a
// tolerance because 0.3 has no exact binary form.
TEST_F(AnimatorTest, FinishedClipExitsToItsNextStateCarryingTheRestOfTheFrame) {
    auto c = std::make_shared<AnimatorController>();
    c->AddClip(AnimationClip("Hit", 0.3f))
        .AddClip(AnimationClip("Idle", 1.0f, true).AddEvent(0.0f, "IdleStart"));
    AnimatorState hit;
    hit.name = "Hit";
    hit.clip = "Hit";
    hit.exitTo = "Idle";
    c->AddState(hit).AddState("Idle", "Idle");
    EventLog* log;
    auto* animator = Make(c, &log);
    Step(2, 0.25f);  // 0.5 s: Hit ends at 0.3, Idle has played 0.2
    AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_NEAR(info.normalizedTime, 0.2f, 1e-5);
    EXPECT_EQ(log->Frames("IdleStart"), (std::vector<int>{2}));
}

// Designer data may name clips and states before they are added: a state plays the clip and
// exits to the state added later, whatever the order of building.
TEST_F(AnimatorTest, StatesFindClipsAndExitsAddedAfterThem) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState hit;
    hit.name = "Hit";
    hit.clip = "Hit";
    hit.exitTo = "Idle";
    // The state goes in while neither its clip nor its exit state exists, so names have to be
    // looked up later than AddState.
    c->AddState(hit);
    c->AddClip(AnimationClip("Hit", 0.3f).AddEvent(0.2f, "Strike"));
    c->AddState("Idle", "Idle");
    c->AddClip(AnimationClip("Idle", 1.0f, true).AddEvent(0.0f, "IdleStart"));
    EventLog* log;
    auto* animator = Make(c, &log);
    // Frame 1 ends at 0.25 s and passes Strike at 0.2 s. Frame 2 passes the end at 0.3 s and
    // enters Idle, whose clip was the last thing added.
    Step(2, 0.25f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_EQ(log->Names(), (std::vector<std::string>{"Strike", "IdleStart"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().length, 1.0f);
}

TEST_F(AnimatorTest, PlayAtNormalizedTimeSkipsEarlierEvents) {
    auto c = std::make_shared<AnimatorController>();
    c->AddClip(AnimationClip("Swing", 2.0f).AddEvent(0.5f, "Early").AddEvent(1.5f, "Late"));
    // Idle is added first and so is the starting state. It shares the clip with Swing, but Play
    // leaves it before any tick, so none of the events heard can come from it.
    c->AddState("Idle", "Swing").AddState("Swing", "Swing");
    EventLog* log;
    auto* animator = Make(c, &log);
    // The second argument is a share of the clip, not seconds: 0.5 of 2 s starts at 1.0 s, past
    // Early at 0.5 s. Four frames then reach 1.5 s, where Late fires, and 1.5 / 2 = 0.75.
    animator->Play("Swing", 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
    Step(4);  // to 1.5 s into the clip
    EXPECT_EQ(log->Names(), (std::vector<std::string>{"Late"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.75f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().length, 2.0f);
}

// For a loop the whole part of the normalized time is the number of finished passes and the
// fraction is the place within the current one: 1.25 s of a 1 s clip is one pass and a phase of
// 0.25.
TEST_F(AnimatorTest, NormalizedTimeCountsPassesOfALoop) {
    auto* animator = Make(LoopingAttack());
    Step(10);  // 1.25 s
    AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.25f);
    EXPECT_FLOAT_EQ(info.Phase(), 0.25f);
    EXPECT_FLOAT_EQ(animator->currentPhase(), 0.25f);
    EXPECT_TRUE(info.loop);
}

// Disabling a listener mutes that component alone. The animator goes on and delivers the same hit
// to the second log in frame 4.
TEST_F(AnimatorTest, DisabledBehaviourHearsNothingButItsNeighboursDo) {
    EventLog* log;
    auto* animator = Make(LoopingAttack(), &log);
    auto* other = animator->gameObject()->AddComponent<EventLog>();
    log->SetEnabled(false);
    Step(4);
    EXPECT_TRUE(log->heard.empty());
    EXPECT_EQ(other->Frames("Hit"), (std::vector<int>{4}));
}

// The eight inactive frames advance the frame count but not the clip. It stands at 0.25 s through
// frame 10, needs two more frames to reach 0.5 s, and so hits in frame 12. Nothing is caught up on
// waking.
TEST_F(AnimatorTest, InactiveObjectNeitherMovesNorFiresAndResumesWhereItWas) {
    EventLog* log;
    auto* animator = Make(LoopingAttack(), &log);
    Step(2);  // 0.25 s
    animator->gameObject()->SetActive(false);
    Step(8);
    EXPECT_TRUE(log->heard.empty());
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.25f);
    animator->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(log->Frames("Hit"), (std::vector<int>{12}));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsStill) {
    EventLog* log;
    auto* animator = Make(LoopingAttack(), &log);
    animator->SetEnabled(false);
    Step(8);
    EXPECT_TRUE(log->heard.empty());
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.0f);
}

// The child's own active flag is left alone. The animator has to respect the state of its parents
// as well.
TEST_F(AnimatorTest, InactiveParentStopsTheAnimatorOfAChild) {
    auto* parent = GameObject::Create("Root");
    auto* child = GameObject::Create("Model", &parent->transform());
    auto* animator = child->AddComponent<Animator>(LoopingAttack());
    auto* log = child->AddComponent<EventLog>();
    parent->SetActive(false);
    Step(8);
    EXPECT_TRUE(log->heard.empty());
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.0f);
}

namespace {

// Switches to "Idle" on the first hit it hears.
class StopOnFirst : public Behaviour {
public:
    void OnAnimationEvent(const std::string& name) override {
        // Noted before the switch, so a second event that still got through would show up in the
        // list.
        heard.push_back(name);
        if (heard.size() == 1) GetComponent<Animator>()->Play("Idle");
    }
    std::vector<std::string> heard;
};

}  // namespace

// One frame of 0.5 s covers both events, but the handler of One leaves the clip, so Two must not
// follow. Idle stands at 0 afterwards: unlike an exit at the end of a clip, a Play from a handler
// does not pass the rest of the frame on to the new state.
TEST_F(AnimatorTest, PlayFromAHandlerDropsTheRestOfTheOldClip) {
    auto c = std::make_shared<AnimatorController>();
    c->AddClip(AnimationClip("Combo", 1.0f).AddEvent(0.1f, "One").AddEvent(0.2f, "Two"))
        .AddClip(AnimationClip("Idle", 1.0f, true));
    c->AddState("Combo", "Combo").AddState("Idle", "Idle");
    auto* go = GameObject::Create("Unit");
    auto* animator = go->AddComponent<Animator>(c);
    auto* stop = go->AddComponent<StopOnFirst>();
    Step(1, 0.5f);
    EXPECT_EQ(stop->heard, (std::vector<std::string>{"One"}));
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.0f);
}

namespace {

// Takes events by both routes and keeps them in separate lists, so a test can tell which route was
// used.
class ArgumentLog : public Behaviour, public AnimationEventReceiver {
public:
    void ReceiveAnimationEvent(const AnimationEvent& e) override { events.push_back(e); }
    void OnAnimationEvent(const std::string& name) override { plain.push_back(name); }
    std::vector<AnimationEvent> events;
    std::vector<std::string> plain;
};

}  // namespace

TEST_F(AnimatorTest, ReceiverGetsTheArgumentsInsteadOfTheName) {
    AnimationEvent e;
    e.time = 0.25f;
    e.functionName = "Spawn";
    e.stringParameter = "Dust";
    e.intParameter = 3;
    e.floatParameter = 0.5f;
    auto c = std::make_shared<AnimatorController>();
    c->AddClip(AnimationClip("Land", 1.0f).AddEvent(e));
    c->AddState("Land", "Land");
    auto* go = GameObject::Create("Unit");
    go->AddComponent<Animator>(c);
    auto* log = go->AddComponent<ArgumentLog>();
    Step(2);
    ASSERT_EQ(log->events.size(), 1u);
    EXPECT_EQ(log->events[0].functionName, "Spawn");
    EXPECT_EQ(log->events[0].stringParameter, "Dust");
    EXPECT_EQ(log->events[0].intParameter, 3);
    EXPECT_FLOAT_EQ(log->events[0].floatParameter, 0.5f);
    // Had the animator also called the plain handler, the same event would have been handled
    // twice.
    EXPECT_TRUE(log->plain.empty());
}

// Melee_B is played by no state yet is listed, since the list comes from the controller's clips.
// Its EndAttack is not counted, so the hits are two in Melee_A plus one in Melee_B. An animator
// without a controller gives an empty list.
TEST_F(AnimatorTest, RuntimeClipsListEveryClipWithItsEvents) {
    auto c = std::make_shared<AnimatorController>();
    c->AddClip(AnimationClip("Idle", 1.0f, true))
        .AddClip(AnimationClip("Melee_A", 0.8f)
                     .AddEvent(0.2f, "AttackAnimationEvent")
                     .AddEvent(0.5f, "AttackAnimationEvent"))
        .AddClip(AnimationClip("Melee_B", 0.8f)
                     .AddEvent(0.4f, "AttackAnimationEvent")
                     .AddEvent(0.7f, "EndAttack"));
    c->AddState("Idle", "Idle").AddState("Attack", "Melee_A");
    auto* animator = Make(c);
    int hits = 0;
    for (const auto& clip : animator->runtimeClips()) hits += clip.CountEvents("AttackAnimationEvent");
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(animator->runtimeClips().size(), 3u);
    Animator bare;
    EXPECT_TRUE(bare.runtimeClips().empty());
}

// At double speed a frame adds 0.25 s. The original is at 0.25 s when copied and hits in frame 2,
// while the copy starts from 0 and hits in frame 3. The speed is copied and the controller is
// shared, but the playing position is not taken over.
TEST_F(AnimatorTest, CloneStartsOverInTheDefaultStateAndRunsOnItsOwn) {
    EventLog* log;
    auto* animator = Make(LoopingAttack(), &log);
    animator->speed = 2;
    Step(1);
    GameObject* copy = Instantiate(*animator->gameObject());
    auto* copyAnimator = copy->GetComponent<Animator>();
    auto* copyLog = copy->GetComponent<EventLog>();
    ASSERT_NE(copyAnimator, nullptr);
    EXPECT_EQ(copyAnimator->controller(), animator->controller());
    EXPECT_FLOAT_EQ(copyAnimator->speed, 2.0f);
    EXPECT_FLOAT_EQ(copyAnimator->GetCurrentStateInfo().normalizedTime, 0.0f);
    Step(2);
    EXPECT_EQ(log->Frames("Hit"), (std::vector<int>{2}));
    EXPECT_EQ(copyLog->Frames("Hit"), (std::vector<int>{3}));
}

TEST_F(AnimatorTest, DestroyedObjectStopsAnimating) {
    EventLog* log;
    auto* animator = Make(LoopingAttack(), &log);
    // The raw pointer must not be used once the object is gone. The Ref can still be asked, and
    // turns false when its target is destroyed.
    Ref<EventLog> ref(log);
    Destroy(animator->gameObject());
    Step(1);
    EXPECT_FALSE(ref);
    Step(8);  // nothing left to call: must not touch the destroyed animator
    EXPECT_EQ(World::Current().FindExtension<AnimatorSystem>()->count(), 0u);
}

namespace {

// On each event it hears: switches `silence` off and adds a new log to the object.
class Meddler : public Behaviour {
public:
    void OnAnimationEvent(const std::string& name) override {
        heard.push_back(name);
        if (silence) silence->SetEnabled(false);
        added.push_back(gameObject()->AddComponent<EventLog>());
    }
    // May be null, in which case the handler adds a log and silences nobody.
    Behaviour* silence = nullptr;
    std::vector<std::string> heard;
    std::vector<EventLog*> added;
};

}  // namespace

TEST_F(AnimatorTest, EachBehaviourHearsTheEventAsTheObjectWasWhenItCame) {
    // Plain listeners and receivers mixed, in the order they were added; the first one heard
    // changes those after it.
    auto c = std::make_shared<AnimatorController>();
    AnimationEvent e;
    e.time = 0.25f;
    e.functionName = "Hit";
    e.intParameter = 7;
    c->AddClip(AnimationClip("Swing", 1.0f, true).AddEvent(e));
    c->AddState("Swing", "Swing");
    auto* go = GameObject::Create("Unit");
    // Added ahead of the other listeners, so its handler runs while they still wait for their
    // turn.
    auto* meddler = go->AddComponent<Meddler>();
    go->AddComponent<Animator>(c);
    auto* receiver = go->AddComponent<ArgumentLog>();
    auto* silenced = go->AddComponent<EventLog>();
    auto* last = go->AddComponent<ArgumentLog>();
    meddler->silence = silenced;
    Step(2);  // the event at 0.25 s
    EXPECT_EQ(meddler->heard, (std::vector<std::string>{"Hit"}));
    ASSERT_EQ(receiver->events.size(), 1u);
    EXPECT_EQ(receiver->events[0].intParameter, 7);
    EXPECT_TRUE(receiver->plain.empty());
    EXPECT_TRUE(silenced->heard.empty()) << "switched off before its turn";
    ASSERT_EQ(last->events.size(), 1u);
    ASSERT_EQ(meddler->added.size(), 1u);
    EXPECT_TRUE(meddler->added[0]->heard.empty()) << "added during the event";

    // From here the handler just adds logs. The silenced one stays disabled from the first pass.
    meddler->silence = nullptr;
    // Ten frames in all make 1.25 s, the event's place in the second pass.
    Step(8);  // the next pass: the log added last time hears it, the new one does not
    EXPECT_EQ(meddler->heard.size(), 2u);
    EXPECT_EQ(receiver->events.size(), 2u);
    EXPECT_EQ(meddler->added[0]->Names(), (std::vector<std::string>{"Hit"}));
    ASSERT_EQ(meddler->added.size(), 2u);
    EXPECT_TRUE(meddler->added[1]->heard.empty());
}

// Removing a listener in the middle of delivery must neither lead to a call on the destroyed one
// nor cost the listener behind it its turn.
TEST_F(AnimatorTest, ABehaviourDestroyedByAnEarlierHandlerIsNotCalled) {
    auto c = std::make_shared<AnimatorController>();
    c->AddClip(AnimationClip("Swing", 1.0f, true).AddEvent(0.25f, "Hit"));
    c->AddState("Swing", "Swing");
    auto* go = GameObject::Create("Unit");
    go->AddComponent<Animator>(c);
    struct Killer : Behaviour {
        Component* victim = nullptr;
        void OnAnimationEvent(const std::string&) override {
            // Destroys at once, inside the delivery, so the victim is already gone when its turn
            // comes.
            if (victim) DestroyImmediate(victim);
            // Cleared so that a later event does not destroy through a stale pointer.
            victim = nullptr;
        }
    };
    auto* killer = go->AddComponent<Killer>();
    auto* victim = go->AddComponent<EventLog>();
    auto* after = go->AddComponent<EventLog>();
    killer->victim = victim;
    Ref<EventLog> gone(victim);
    Step(2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(after->Names(), (std::vector<std::string>{"Hit"}));
}
