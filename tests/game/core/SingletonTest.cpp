/*
 * Checks how Singleton finds, creates and gives up its object. Instance returns a live object if
 * there is one and otherwise makes a persistent one. Once an object of the type is destroyed or
 * the application quits, it returns null with a warning for the rest of that world. Each test has
 * its own world, so a type shut down in one starts again in the next.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Core.h"
#include "game/core/Singleton.h"

using namespace Vexlore;
using Engine::GameObject;
using Engine::World;

namespace {
// Two separate types, so that shutting one down can be shown to leave the other working.
class TestManager : public Singleton<TestManager> {};
class OtherManager : public Singleton<OtherManager> {};

// Reads its own Instance while it wakes, as managers that register themselves do.
class EagerManager : public Singleton<EagerManager> {
public:
    // Runs while Instance may still be creating this object, so the inner call has to find it
    // rather than make a second one.
    void Awake() override { seenInAwake = Instance(); }
    EagerManager* seenInAwake = nullptr;
};

const char* kWarning = "[Singleton] Instance 'TestManager' already destroyed. Returning null.";

class SingletonTest : public ::testing::Test {
protected:
    void Frame() { World::Current().Tick(0.02f); }
    Engine::WorldScope world_;  // each test is a run of its own
};
}  // namespace

TEST_F(SingletonTest, FindsTheLiveObject) {
    GameObject* go = GameObject::Create("Managers");
    auto* placed = go->AddComponent<TestManager>();
    // Counted before the read, so an object created by Instance would show up as a difference.
    const size_t objects = World::Current().objectCount();
    EXPECT_EQ(TestManager::Instance(), placed);
    EXPECT_EQ(World::Current().objectCount(), objects) << "nothing new is created";
    EXPECT_FALSE(go->scene()->isPersistent()) << "a found object stays where it is";
}

TEST_F(SingletonTest, CreatesOneThatSurvivesSceneChanges) {
    Engine::Scenes::Register("Level", [](Engine::Scene&) { GameObject::Create("ground"); });
    Engine::Scenes::Load("Level");
    Frame();
    ASSERT_TRUE(Engine::Scenes::IsLoaded("Level"));

    TestManager* made = TestManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "TestManager (Singleton)");
    EXPECT_TRUE(made->gameObject()->scene()->isPersistent());
    EXPECT_EQ(TestManager::Instance(), made) << "the second read gives the cached object";
    EXPECT_TRUE(TestManager::HasInstance());

    Engine::Ref<TestManager> kept(made);
    Engine::Scenes::Load("Level");  // single load unloads the old Level scene
    // The first frame carries out the load, the second leaves time for the old scene's objects to
    // go.
    Frame();
    Frame();
    ASSERT_TRUE(kept) << "destroyed with the scene";
    EXPECT_EQ(TestManager::Instance(), made);
}

// HasInstance is not a passive check: asking creates the object, so it answers true where the
// search had just found nothing.
TEST_F(SingletonTest, HasInstanceCreatesWhenMissing) {
    EXPECT_EQ(Engine::FindObjectOfType<OtherManager>(), nullptr);
    EXPECT_TRUE(OtherManager::HasInstance());
    EXPECT_NE(Engine::FindObjectOfType<OtherManager>(), nullptr);
}

TEST_F(SingletonTest, TwoObjectsGiveTheFirstInSearchOrderAndBothLive) {
    auto* first = GameObject::Create("A")->AddComponent<TestManager>();
    auto* second = GameObject::Create("B")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), first);
    // Watches the object that was not chosen; it must still be alive after a frame.
    Engine::Ref<TestManager> other(second);
    Frame();
    EXPECT_TRUE(other) << "no duplicate check";
    EXPECT_EQ(TestManager::Instance(), first);
}

TEST_F(SingletonTest, StaysEmptyAfterItsObjectIsDestroyed) {
    TestManager* made = TestManager::Instance();
    Engine::Destroy(made->gameObject());
    Frame();
    // The capture starts after the destruction, so the counts below cover just the reads that
    // follow.
    Engine::LogCapture log;
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_EQ(log.Count(kWarning), 1u);

    // Even a new object of that type is not handed out for the rest of the run.
    GameObject::Create("Again")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_FALSE(TestManager::HasInstance());
    // One warning from the first read and one each from Instance and HasInstance after the new
    // object was added.
    EXPECT_EQ(log.Count(kWarning), 3u);

    EXPECT_NE(OtherManager::Instance(), nullptr) << "each type has its own flag";
}

TEST_F(SingletonTest, DestroyingAnyInstanceShutsTheTypeDown) {
    auto* first = GameObject::Create("A")->AddComponent<TestManager>();
    auto* second = GameObject::Create("B")->AddComponent<TestManager>();
    ASSERT_EQ(TestManager::Instance(), first);
    Engine::Ref<TestManager> kept(first);
    // This object was never handed out, yet losing it shuts the type down: the first one lives on
    // but is no longer returned.
    Engine::Destroy(second->gameObject());
    Frame();
    Engine::LogCapture log;
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_TRUE(kept);
}

TEST_F(SingletonTest, StaysEmptyAfterTheApplicationQuits) {
    ASSERT_NE(TestManager::Instance(), nullptr);
    // No frame is run: quitting takes effect on the very next read.
    World::Current().Quit();
    Engine::LogCapture log;
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(kWarning));
}

TEST_F(SingletonTest, AwakeMayReadItsOwnInstance) {
    EagerManager* made = EagerManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seenInAwake, made);
    // A second object here would mean that the read inside Awake had started another creation.
    EXPECT_EQ(Engine::FindObjectsOfType<EagerManager>().size(), 1u);
}

TEST_F(SingletonTest, AFreshWorldIsAFreshRun) {
    TestManager::Instance();
    World::Current().Quit();
    {
        // Takes the expected warning, and stops capturing at the end of the block.
        Engine::LogCapture quiet;
        ASSERT_EQ(TestManager::Instance(), nullptr);
    }
    // Opened while the quit world still exists. The shutdown belongs to that world, so the same
    // type can be created again in this one.
    Engine::WorldScope fresh;
    TestManager* again = TestManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject()->name, "TestManager (Singleton)");
}
