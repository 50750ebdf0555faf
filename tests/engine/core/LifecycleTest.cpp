/*
 * Checks when a World calls its behaviours: waking, starting, the passes of a frame, enabling,
 * pausing, destruction and quitting. Most tests put Recorders on objects, drive the world by hand
 * with Tick and compare the shared log with the exact expected sequence. Fixed steps come from
 * time carried over between ticks, so the tick lengths are chosen to make a FixedUpdate fall due
 * or not. The log is cleared between phases, so each comparison covers just the calls since then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/core/Recorder.h"

using namespace Engine;
using CoreTests::CountOf;
using CoreTests::Recorder;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    WorldScope scope;
    CoreTests::Log log;
};

TEST_F(Lifecycle, AwakeAndOnEnableAtOnceStartBeforeFirstUpdateThenLateUpdate) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&log, "a");
    EXPECT_EQ(log, (CoreTests::Log{"a.Awake", "a.OnEnable"}));
    log.clear();
    scope.world().Tick(0.01f);  // below the fixed step: no FixedUpdate this frame
    EXPECT_EQ(log, (CoreTests::Log{"a.Start", "a.Update", "a.LateUpdate"}));
    log.clear();
    // The two ticks add up to 0.02, the default fixed step, so one FixedUpdate is now due and
    // comes before Update.
    scope.world().Tick(0.01f);
    EXPECT_EQ(log, (CoreTests::Log{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, BehaviourAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        // Has no initial value: it must be set before the first tick, as the test does right after
        // AddComponent.
        CoreTests::Log* log;
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            gameObject()->AddComponent<Recorder>(log, "late");
        }
    };
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Spawner>()->log = &log;
    scope.world().Tick(0.01f);
    EXPECT_EQ(log, (CoreTests::Log{"late.Awake", "late.OnEnable"}));  // no Update before Start
    log.clear();
    scope.world().Tick(0.01f);
    // A fixed step is due in this frame too (0.01 + 0.01), so this also shows that Start precedes
    // the first FixedUpdate.
    EXPECT_EQ(log.front(), "late.Start");
}

struct FixedCase {
    float dt, scale, fixed;
    // Expected FixedUpdate count for each frame; its length is also the number of frames to run.
    std::vector<int> stepsPerFrame;
};

class FixedSteps : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedSteps, CountPerFrameFollowsScaledTime) {
    WorldScope scope;
    CoreTests::Log log;
    const FixedCase& c = GetParam();
    Time::SetTimeScale(c.scale);
    Time::SetFixedDeltaTime(c.fixed);
    GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
    for (size_t frame = 0; frame < c.stepsPerFrame.size(); ++frame) {
        log.clear();
        scope.world().Tick(c.dt);
        EXPECT_EQ(CountOf(log, "a.FixedUpdate"), c.stepsPerFrame[frame]) << "frame " << frame;
    }
}

// Time left over from a frame counts towards the next. With 0.05 and a step of 0.02, frame one
// runs 2 steps and keeps 0.01, and frame two has 0.06 and runs 3. In the clamped row 1/3 s gives
// 16 steps and keeps about 0.0133, then 17 and 17. Several frames land exactly on a multiple of
// the step, so a change in how the remainder is rounded shows up here.
INSTANTIATE_TEST_SUITE_P(Table, FixedSteps,
                         ::testing::Values(FixedCase{0.02f, 1, 0.02f, {1, 1, 1, 1}},
                                           FixedCase{0.05f, 1, 0.02f, {2, 3, 2, 3}},
                                           FixedCase{1.0f / 60, 1, 0.02f, {0, 1, 1, 1, 1, 1, 0}},
                                           FixedCase{0.1f, 2, 0.02f, {10, 10}},
                                           FixedCase{0.1f, 0.5f, 0.02f, {2, 3, 2, 3}},
                                           FixedCase{0.1f, 0, 0.02f, {0, 0, 0}},
                                           FixedCase{1.0f, 1, 0.02f, {16, 17, 17}}));  // clamped to 1/3 s

TEST_F(Lifecycle, TimeAdvancesScaledAndUnscaled) {
    Time::SetTimeScale(0.5f);
    scope.world().Tick(0.1f);
    scope.world().Tick(0.1f);
    EXPECT_NEAR(Time::time(), 0.1f, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.2f, 1e-6);
    // This clock adds up the lengths given to Tick rather than reading a real one: the test itself
    // takes next to no time, yet 0.2 is expected.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.2f, 1e-6);
    EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-6);
    // With two equal frames, smoothing has nothing to even out and gives the scaled delta itself.
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.05f, 1e-6);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

// Covered by another window: only the clocks that do not stop and the end-of-frame systems move.
TEST_F(Lifecycle, ACoveredWorldCallsNoBehaviourAndKeepsGameTime) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&log, "a");
    // Gets Start out of the way, so that the log after uncovering holds ordinary frame calls.
    scope.world().Tick(0.05f);
    int endOfFrame = 0;
    scope.world().AddSystem(TickStage::EndOfFrame, [&] { ++endOfFrame; });
    log.clear();
    const float time = Time::time(), real = Time::realtimeSinceStartup();
    scope.world().SetCovered(true);
    for (int i = 0; i < 10; ++i) scope.world().Tick(0.05f);
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(Time::time(), time);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.f);
    EXPECT_NEAR(Time::realtimeSinceStartup() - real, 0.5f, 1e-4f);
    EXPECT_EQ(endOfFrame, 10);
    scope.world().SetCovered(false);
    scope.world().Tick(0.05f);
    EXPECT_EQ(CountOf(log, "a.Update"), 1);
    // The half second spent covered is not made up for: game time moves on by the one new tick
    // alone.
    EXPECT_NEAR(Time::time() - time, 0.05f, 1e-5f);
}

TEST_F(Lifecycle, InactiveParentSilencesChildrenAndReactivationCallsOnEnable) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>(&log, "c");
    scope.world().Tick(0.01f);
    log.clear();

    parent->SetActive(false);
    // Deactivating the parent leaves the child's own flag alone; just the combined state changes.
    // That is why activating the parent is enough to bring the child back.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(log, (CoreTests::Log{"c.OnDisable"}));
    log.clear();
    scope.world().Tick(0.05f);
    EXPECT_TRUE(log.empty());

    parent->SetActive(true);
    // The earlier ticks, 0.01 and 0.05, made exactly three fixed steps with nothing left over, so
    // this 0.01 is too short for a FixedUpdate and none is expected.
    scope.world().Tick(0.01f);
    EXPECT_EQ(log, (CoreTests::Log{"c.OnEnable", "c.Update", "c.LateUpdate"}));  // Start only once
}

TEST_F(Lifecycle, ChildOfInactiveParentDoesNotWakeUntilActive) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>(&log, "c");
    scope.world().Tick(0.05f);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    // Awake was held back while the parent was inactive and comes inside SetActive itself, with no
    // tick needed.
    EXPECT_EQ(log, (CoreTests::Log{"c.Awake", "c.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourGetsAwakeButNoOtherCall) {
    Recorder* r;
    {
        // Holds Awake back until the block ends. Without it AddComponent would call Awake and
        // OnEnable at once, before SetEnabled(false) could take effect.
        DeferredAwake building;  // fields set while building are seen by Awake
        r = GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
        r->SetEnabled(false);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (CoreTests::Log{"a.Awake"}));
    scope.world().Tick(0.05f);
    EXPECT_EQ(log, (CoreTests::Log{"a.Awake"}));
    log.clear();
    r->SetEnabled(true);
    // The 0.05 tick ran two fixed steps and left 0.01. Another 0.001 stays below 0.02, so no
    // FixedUpdate appears between Start and Update.
    scope.world().Tick(0.001f);
    EXPECT_EQ(log, (CoreTests::Log{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrameAndRefsReadNullAfter) {
    struct Killer : Behaviour {
        GameObject* victim = nullptr;
        void Update() override {
            if (victim) Destroy(victim);
            // Cleared so that Destroy is asked for once, and no pointer is kept to an object that
            // is gone after this frame.
            victim = nullptr;
        }
    };
    GameObject* victim = GameObject::Create("victim");
    GameObject* child = GameObject::Create("child", &victim->transform());
    Ref<Recorder> rv = victim->AddComponent<Recorder>(&log, "v");
    child->AddComponent<Recorder>(&log, "c");
    Ref<GameObject> ref = victim;
    Ref<GameObject> childRef = child;
    GameObject::Create("killer")->AddComponent<Killer>()->victim = victim;
    scope.world().Tick(0.01f);
    // Destroyed during Update, yet still got its LateUpdate, then went at the end of the frame.
    EXPECT_EQ(CountOf(log, "v.LateUpdate"), 1);
    EXPECT_EQ(CountOf(log, "v.OnDisable"), 1);
    EXPECT_EQ(CountOf(log, "c.OnDestroy"), 1);
    // Drops the "v." or "c." prefix, so the test does not fix whether parent or child is destroyed
    // last.
    EXPECT_EQ(log.back().substr(2), "OnDestroy");
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(rv);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(Lifecycle, DestroyOutsideTickWaitsForNextFrameEnd) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&log, "a");
    Ref<GameObject> ref = go;
    // Marks the object and nothing more. It still lives through the whole next frame, which is why
    // one Update is expected before OnDestroy.
    Destroy(go);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(go->markedForDestroy());
    scope.world().Tick(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(CountOf(log, "a.Update"), 1);
    EXPECT_EQ(log.back(), "a.OnDestroy");
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("a");
    Ref<Recorder> r = go->AddComponent<Recorder>(&log, "a");
    Destroy(r.get());
    Destroy(&go->transform());  // refused: an object cannot lose its transform
    scope.world().Tick(0.01f);
    EXPECT_FALSE(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // The one component left is the transform.
    EXPECT_EQ(go->components().size(), 1u);
    EXPECT_EQ(CountOf(log, "a.OnDestroy"), 1);
}

TEST_F(Lifecycle, ObjectNeverActiveGetsNoOnDestroy) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>(&log, "a");
    // OnDestroy answers Awake: a behaviour that never woke is destroyed without a call. One that
    // woke and was then switched off does get it, as the quit test shows.
    DestroyImmediate(go);
    EXPECT_TRUE(log.empty());
}

// The pause and quit walks go in registration order over whatever is left, however many went
// (the first and the last among them) and whatever came after.
TEST_F(Lifecycle, PauseReachesTheSurvivorsAndTheNewcomersInRegistrationOrder) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 8; ++i) {
        made.push_back(GameObject::Create("o"));
        made.back()->AddComponent<Recorder>(&log, std::to_string(i));
    }
    scope.world().Tick(0.01f);
    // These are marked now and go at the end of the next tick. After that their entries in made
    // are dangling, and just 1, 4 and 6 still point to live objects.
    for (int i : {0, 2, 3, 5, 7}) Destroy(made[static_cast<size_t>(i)]);
    // Takes the behaviour away but keeps its object, so the walk must also cope with a component
    // that went alone.
    DestroyImmediate(made[6]->GetComponent<Recorder>());
    scope.world().Tick(0.01f);
    GameObject::Create("n")->AddComponent<Recorder>(&log, "8");
    // Shares an object with behaviour 1 but was registered last, so it is called last: the order
    // follows registration, not objects.
    made[1]->AddComponent<Recorder>(&log, "9");
    log.clear();
    scope.world().SetPaused(true);
    EXPECT_EQ(log, (CoreTests::Log{"1.Pause", "4.Pause", "8.Pause", "9.Pause"}));
    // Object 1 takes behaviours 1 and 9 with it and object 4 takes 4, which leaves 8 alone to hear
    // the resume.
    for (GameObject* go : {made[1], made[4]}) DestroyImmediate(go);
    log.clear();
    scope.world().SetPaused(false);
    EXPECT_EQ(log, (CoreTests::Log{"8.Resume"}));
}

TEST_F(Lifecycle, QuitAndPauseReachActiveBehaviours) {
    GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Recorder>(&log, "off");
    off->SetActive(false);
    log.clear();
    scope.world().SetPaused(true);
    // Pausing a paused world is no change, so the log holds a single Pause.
    scope.world().SetPaused(true);
    scope.world().SetPaused(false);
    // Outside a tick, Quit does everything before it returns: the active behaviour hears Quit and
    // OnDisable, then both are destroyed. The inactive one gets OnDestroy alone, because it had
    // woken before it was switched off.
    scope.world().Quit();
    EXPECT_EQ(log, (CoreTests::Log{"a.Pause", "a.Resume", "a.Quit", "a.OnDisable", "a.OnDestroy",
                                   "off.OnDestroy"}));
    EXPECT_TRUE(scope.world().isQuitting());
    log.clear();
    // A world that has quit calls nothing more, however often it is ticked.
    scope.world().Tick(0.1f);
    EXPECT_TRUE(log.empty());
}

TEST_F(Lifecycle, AQuitAskedForMidFrameComesAtTheFramesEnd) {
    struct Asker : Behaviour {
        CoreTests::Log* log;
        void Update() override {
            log->push_back("ask");
            World::Current().RequestQuit();
        }
        void LateUpdate() override { log->push_back("late"); }
    };
    GameObject::Create("asker")->AddComponent<Asker>()->log = &log;
    GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
    scope.world().Tick(0.01f);
    EXPECT_TRUE(scope.world().isQuitting());
    // The frame ran to its end (the late pass included) before the behaviours heard the quit.
    const auto late = std::find(log.begin(), log.end(), "late");
    const auto quit = std::find(log.begin(), log.end(), "a.Quit");
    ASSERT_NE(late, log.end());
    ASSERT_NE(quit, log.end());
    EXPECT_LT(late, quit);
    // The teardown happens within the same Tick that asked for the quit.
    EXPECT_EQ(CountOf(log, "a.OnDestroy"), 1);
}

TEST_F(Lifecycle, SystemsRunAtTheirStage) {
    struct Marker : Behaviour {
        CoreTests::Log* log;
        void FixedUpdate() override { log->push_back("FixedUpdate"); }
        void Update() override { log->push_back("Update"); }
        void LateUpdate() override { log->push_back("LateUpdate"); }
    };
    GameObject::Create("a")->AddComponent<Marker>()->log = &log;
    World& w = scope.world();
    // Listed out of running order on purpose, so the log can match only if the stage, and not the
    // order of adding, decides. Input must stay last, because removeMe keeps the id of the last
    // system added.
    const std::pair<TickStage, const char*> stages[] = {{TickStage::EndOfFrame, "EndOfFrame"},
                                                        {TickStage::Tweens, "Tweens"},
                                                        {TickStage::BeforeLateUpdate, "BeforeLateUpdate"},
                                                        {TickStage::Physics, "Physics"},
                                                        {TickStage::AfterUpdate, "AfterUpdate"},
                                                        {TickStage::Input, "Input"}};
    int removeMe = 0;
    for (auto [stage, name] : stages) {
        std::string n = name;
        removeMe = w.AddSystem(stage, [this, n] { log.push_back(n); });
    }
    // Exactly one fixed step, so FixedUpdate and Physics each appear once.
    w.Tick(0.02f);
    EXPECT_EQ(log, (CoreTests::Log{"Input", "FixedUpdate", "Physics", "Update", "AfterUpdate", "Tweens",
                                   "BeforeLateUpdate", "LateUpdate", "EndOfFrame"}));
    w.RemoveSystem(removeMe);  // the Input one
    log.clear();
    // Too short for a fixed step, so with the Input system removed nothing comes before Update.
    w.Tick(0.001f);
    EXPECT_EQ(log.front(), "Update");
}

TEST_F(Lifecycle, WorldScopeGivesEachTestAFreshWorld) {
    const uint64_t outer = World::Current().id();
    GameObject::Create("outer");
    {
        WorldScope inner;
        EXPECT_NE(World::Current().id(), outer);
        EXPECT_EQ(World::Current().objectCount(), 0u);
        GameObject::Create("inner")->AddComponent<Recorder>(&log, "inner");
    }
    EXPECT_EQ(World::Current().id(), outer);
    // The object made inside the inner scope went with its world, and the outer world still holds
    // its own one.
    EXPECT_EQ(World::Current().objectCount(), 1u);
}

}  // namespace
