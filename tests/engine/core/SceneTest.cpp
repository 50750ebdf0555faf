/*
 * Checks loading, unloading and searching of scenes that are built by registered functions. SetUp
 * registers two such builders and a listener; the Recorder in test.a and the listener write to the
 * same log, so their order can be compared. Load and unload requests only queue work, and the
 * world's Tick carries it out, which is why nearly every test ticks before it looks at the result.
 * Objects created outside a builder land in an untitled scene.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/engine/core/Recorder.h"

using namespace Engine;

namespace {

// Carries a label so that search results can be compared by name and order.
struct Marker : Behaviour {
    std::string label;
};

class SceneTest : public ::testing::Test {
protected:
    WorldScope scope;
    CoreTests::Log log;
    int listener = 0;

    void SetUp() override {
        // The function runs when a requested load is carried out, not here. Its objects go to the
        // scene being built without naming it, and the Marker sits on a child so that searches
        // have to go below the roots.
        Scenes::Register("test.a", [this](Scene&) {
            GameObject* root = GameObject::Create("rootA");
            root->AddComponent<CoreTests::Recorder>(&log, "a");
            GameObject* child = GameObject::Create("childA", &root->transform());
            child->AddComponent<Marker>()->label = "a-child";
        });
        Scenes::Register("test.b", [](Scene&) {
            GameObject::Create("rootB")->AddComponent<Marker>()->label = "b";
            GameObject::Create("rootB2")->AddComponent<Marker>()->label = "b2";
        });
        listener = Scenes::OnLoaded([this](Scene& s) { log.push_back("loaded " + s.name()); });
    }
};

TEST_F(SceneTest, LoadCompletesAtTheStartOfTheNextFrameAfterWakingItsObjects) {
    Scenes::LoadAdditive("test.a");
    EXPECT_FALSE(Scenes::IsLoaded("test.a"));
    EXPECT_TRUE(Scenes::IsLoadPending("test.a"));
    scope.world().Tick(0.01f);
    ASSERT_TRUE(Scenes::IsLoaded("test.a"));
    // One Tick does the whole load: the objects wake, the listener hears of the scene, and the
    // same frame goes on to Start, Update and LateUpdate. A listener can therefore set objects up
    // before their Start runs.
    EXPECT_EQ(log, (CoreTests::Log{"a.Awake", "a.OnEnable", "loaded test.a", "a.Start", "a.Update",
                                   "a.LateUpdate"}));
    Scene* a = Scenes::Get("test.a");
    ASSERT_EQ(a->rootCount(), 1);
    EXPECT_EQ(a->rootObjects()[0]->name, "rootA");
    EXPECT_EQ(a->rootObjects()[0]->transform().GetChild(0)->gameObject()->scene(), a);
}

TEST_F(SceneTest, UnknownSceneLogsAnErrorAndLoadsNothing) {
    LogCapture capture;
    Scenes::LoadAdditive("test.missing");
    scope.world().Tick(0.01f);
    EXPECT_TRUE(capture.Contains("test.missing"));
    EXPECT_TRUE(Scenes::Loaded().empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneTest, UnloadDestroysWhatIsStillInItAtTheEndOfTheFrame) {
    GameObject* rescued = GameObject::Create("rescued");  // in the untitled scene, which stays active
    Scenes::LoadAdditive("test.a");
    scope.world().Tick(0.01f);
    Scene* a = Scenes::Get("test.a");
    GameObject* moved = a->rootObjects()[0]->transform().GetChild(0)->gameObject();
    // Parenting under an object of another scene moves the child into that scene, which is what
    // saves it from the unload below.
    moved->transform().SetParent(&rescued->transform());
    EXPECT_EQ(moved->scene(), rescued->scene());
    Ref<GameObject> root = a->rootObjects()[0];
    log.clear();

    Scenes::Unload("test.a");
    EXPECT_FALSE(Scenes::IsLoaded("test.a"));
    // Unload takes the scene off the loaded list at once, but its objects stay alive until the
    // next Tick. A Ref is used because a plain pointer could not be tested after that.
    EXPECT_TRUE(root);
    scope.world().Tick(0.01f);
    EXPECT_FALSE(root);
    EXPECT_EQ(log.back(), "a.OnDestroy");
    EXPECT_NE(FindObjectOfType<Marker>(), nullptr);  // the rescued child lives on
    // The scene itself is let go once it has unloaded: `a` is not to be used any more.
    EXPECT_EQ(Scenes::Get("test.a"), nullptr);
    EXPECT_FALSE(Scenes::IsLoaded("test.a"));
}

TEST_F(SceneTest, FindByTypeSearchesScenesInLoadOrderThenHierarchyOrder) {
    Scenes::LoadAdditive("test.b");
    Scenes::LoadAdditive("test.a");
    scope.world().Tick(0.01f);
    std::vector<std::string> labels;
    for (Marker* m : FindObjectsOfType<Marker>()) labels.push_back(m->label);
    // test.b was requested first, so both its markers come before the one in test.a, which is
    // found beneath a root without a Marker.
    EXPECT_EQ(labels, (std::vector<std::string>{"b", "b2", "a-child"}));
    EXPECT_EQ(FindObjectOfType<Marker>()->label, "b");

    Scenes::Get("test.b")->rootObjects()[0]->SetActive(false);
    // The inactive rootB is passed over and the search goes on to the next root; with true it is
    // found again in its old place.
    EXPECT_EQ(FindObjectOfType<Marker>()->label, "b2");
    EXPECT_EQ(FindObjectOfType<Marker>(true)->label, "b");
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
}

TEST_F(SceneTest, ScenesThatHaveGoneAreLetGoSoReloadingDoesNotPileThemUp) {
    for (int i = 0; i < 40; ++i) {
        // The index runs from 0 to 39, so odd values load test.a and the last load is test.a, as
        // the checks below expect.
        Scenes::Load(i % 2 ? "test.a" : "test.b");
        scope.world().Tick(0.01f);
        scope.world().Tick(0.01f);
    }
    EXPECT_TRUE(Scenes::IsLoaded("test.a"));
    EXPECT_EQ(Scenes::Active(), Scenes::Get("test.a"));
    // Forty loads have gone by, so keeping every finished scene would far exceed this bound.
    EXPECT_LE(scope.world().sceneCount(), 2u);
    // What the last load built is there, the rest went with its scenes.
    std::vector<std::string> labels;
    for (Marker* m : FindObjectsOfType<Marker>()) labels.push_back(m->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"a-child"}));
}

TEST_F(SceneTest, KeptObjectsSurviveASingleLoadAndAreFoundLast) {
    Scenes::LoadAdditive("test.a");
    scope.world().Tick(0.01f);
    GameObject* manager = GameObject::Create("manager");
    manager->AddComponent<Marker>()->label = "kept";
    GameObject* part = GameObject::Create("part", &manager->transform());
    // manager has no parent and part is its child, so passing part moves both. Moving the child
    // alone would split the hierarchy over two scenes.
    KeepAcrossScenes(part);  // takes the whole hierarchy from its root
    EXPECT_EQ(manager->scene(), &Scenes::Persistent());
    EXPECT_EQ(part->scene(), &Scenes::Persistent());

    Scenes::Load("test.b");
    scope.world().Tick(0.01f);
    EXPECT_FALSE(Scenes::IsLoaded("test.a"));
    EXPECT_EQ(Scenes::Active(), Scenes::Get("test.b"));
    std::vector<std::string> labels;
    for (Marker* m : FindObjectsOfType<Marker>()) labels.push_back(m->label);
    // kept was created before test.b was loaded but comes last, because the persistent scene is
    // searched after the others.
    EXPECT_EQ(labels, (std::vector<std::string>{"b", "b2", "kept"}));
}

TEST_F(SceneTest, ObjectsCreatedWhileBuildingGoToTheSceneBeingBuilt) {
    // Created before the load to get hold of the untitled scene, which the checks below compare
    // against.
    GameObject* before = GameObject::Create("before");
    Scene* untitled = before->scene();
    Scenes::LoadAdditive("test.b");
    scope.world().Tick(0.01f);
    EXPECT_EQ(Scenes::Active(), untitled);  // additive loading leaves the active scene alone
    EXPECT_EQ(Scenes::Get("test.b")->rootCount(), 2);
    EXPECT_EQ(GameObject::Create("after")->scene(), untitled);
}

TEST_F(SceneTest, RemovedListenerHearsNothing) {
    Scenes::RemoveOnLoaded(listener);
    Scenes::LoadAdditive("test.b");
    scope.world().Tick(0.01f);
    // test.b has no Recorder, so the listener is the only thing that could have written to the
    // log.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Scenes::IsLoaded("test.b"));
}

TEST_F(SceneTest, ReloadInOneFrameUnloadsTheOldAndBuildsANewCopy) {
    Scenes::LoadAdditive("test.b");
    scope.world().Tick(0.01f);
    Scene* first = Scenes::Get("test.b");
    Scenes::Unload("test.b");
    Scenes::LoadAdditive("test.b");
    scope.world().Tick(0.01f);
    scope.world().Tick(0.01f);
    Scene* second = Scenes::Get("test.b");
    ASSERT_NE(second, nullptr);
    // Only the two addresses are compared. first must not be dereferenced here, since its scene
    // has been unloaded.
    EXPECT_NE(second, first);
    // Two markers, not four: the old copy's objects are gone and only the new copy's remain.
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
}

}  // namespace
