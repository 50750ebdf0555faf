/*
 * Checks what Instantiate makes of a live hierarchy, a dormant template, an inactive object and a
 * single component. The tests build a small hierarchy in the fixture's world, copy it and compare
 * the copy with its source. Turret shows the order a copy goes through: fields are copied by
 * value, OnCloned redirects the pointers, and then Awake runs on the finished result. Recorder
 * writes lifecycle calls to a shared log, which shows when a copy wakes.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/engine/core/Recorder.h"

using namespace Engine;

namespace {

// Points into its own hierarchy (redirected on copy) and out of it (kept).
struct Turret : Behaviour {
    Transform* muzzle = nullptr;
    Ref<GameObject> skin;
    GameObject* target = nullptr;  // outside the hierarchy
    int ammo = 3;
    // Stays -1 until Awake runs, so a test can tell a missing call from a wrong value.
    int awakeSawAmmo = -1;
    bool muzzleWasMineAtAwake = false;
    void Awake() override {
        awakeSawAmmo = ammo;
        muzzleWasMineAtAwake = muzzle && muzzle->IsChildOf(transform());
    }
    void Update() override { --ammo; }
    // Runs on the copy after its fields were copied, while the pointers still name the original's
    // objects. The target goes through the map as well: it has no counterpart in the copied
    // hierarchy, so Remap leaves it as it was.
    void OnCloned(const CloneMap& map) override {
        map.Remap(muzzle);
        map.Remap(skin);
        map.Remap(target);
    }
};

struct Uncopyable : Component {
    // A unique_ptr member deletes the implicit copy constructor, which is what makes this
    // component impossible to clone.
    std::unique_ptr<int> data = std::make_unique<int>(1);
};

class CloneTest : public ::testing::Test {
protected:
    WorldScope scope;
};

TEST_F(CloneTest, CopiesLiveHierarchyAndRedirectsInternalReferences) {
    GameObject* enemy = GameObject::Create("enemy");
    GameObject* tank = GameObject::Create("tank");
    tank->tag = "Unit";
    tank->layer = 3;
    tank->transform().SetPosition(Vec3(1, 0, 2));
    GameObject* muzzle = GameObject::Create("muzzle", &tank->transform());
    muzzle->transform().SetLocalPosition(Vec3(0, 1, 0));
    GameObject* skin = GameObject::Create("skin", &muzzle->transform());
    skin->SetActive(false);
    auto* turret = tank->AddComponent<Turret>();
    // Set after AddComponent has already run Awake, so the original's own record is ammo 3 and a
    // null muzzle. The copy can read 2 and true further down if its own Awake ran again, not if
    // the records were merely copied.
    turret->muzzle = &muzzle->transform();
    turret->skin = skin;
    turret->target = enemy;
    scope.world().Tick(0.01f);  // the original starts and spends a shot
    ASSERT_EQ(turret->ammo, 2);

    GameObject* copy = Instantiate(*tank, Vec3(5, 0, 0), Euler(0, 90, 0));
    auto* t2 = copy->GetComponent<Turret>();
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(copy->name, "tank(Clone)");
    EXPECT_EQ(copy->tag, "Unit");
    EXPECT_EQ(copy->layer, 3);
    EXPECT_EQ(copy->transform().childCount(), 1);
    Transform* m2 = copy->transform().Find("muzzle");
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(t2->muzzle, m2);
    EXPECT_EQ(t2->skin.get(), m2->Find("skin")->gameObject());
    EXPECT_FALSE(t2->skin->activeSelf());
    EXPECT_EQ(t2->target, enemy);
    EXPECT_EQ(t2->ammo, 2);  // fields by value
    // Awake ran after the copy was complete and redirected; runtime state was not copied.
    EXPECT_EQ(t2->awakeSawAmmo, 2);
    EXPECT_TRUE(t2->muzzleWasMineAtAwake);
    // No tick has passed since the copy was made, so Start is still due even though the original
    // has started.
    EXPECT_FALSE(t2->started());
    EXPECT_NE(t2->instanceId(), turret->instanceId());
    // The muzzle's local offset (0, 1, 0) lies on the axis of the 90 degree turn, so the turn does
    // not move it: (5, 0, 0) plus the offset gives (5, 1, 0). The tank's own position (1, 0, 2)
    // plays no part.
    EXPECT_NEAR(m2->position().x, 5, 1e-5f);
    EXPECT_NEAR(m2->position().y, 1, 1e-5f);
    // The original is untouched.
    EXPECT_EQ(turret->muzzle, &muzzle->transform());
    EXPECT_EQ(tank->transform().childCount(), 1);
}

TEST_F(CloneTest, TemplateStaysDormantAndCopiesComeAlive) {
    CoreTests::Log log;
    GameObject* tmpl = GameObject::CreateTemplate("bullet");
    tmpl->AddComponent<CoreTests::Recorder>(&log, "b");
    GameObject* part = GameObject::Create("part", &tmpl->transform());
    // A child created under a template is dormant too: it belongs to no scene.
    EXPECT_EQ(part->scene(), nullptr);
    EXPECT_FALSE(tmpl->activeInHierarchy());
    scope.world().Tick(0.05f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(FindObjectOfType<CoreTests::Recorder>(true), nullptr);

    GameObject* holder = GameObject::Create("holder");
    GameObject* copy = Instantiate(*tmpl, &holder->transform());
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->scene(), holder->scene());
    EXPECT_EQ(copy->transform().parent(), &holder->transform());
    EXPECT_EQ(log, (CoreTests::Log{"b.Awake", "b.OnEnable"}));
    EXPECT_EQ(FindObjectOfType<CoreTests::Recorder>(), copy->GetComponent<CoreTests::Recorder>());
}

TEST_F(CloneTest, InactiveOriginalGivesInactiveCopy) {
    CoreTests::Log log;
    GameObject* go = GameObject::Create("a");
    go->AddComponent<CoreTests::Recorder>(&log, "a");
    // The first recorder has already woken and now logs its OnDisable, hence the clear. The second
    // one is added while the object is inactive, so it does not wake at all.
    go->SetActive(false);
    log.clear();
    auto* quiet = go->AddComponent<CoreTests::Recorder>(&log, "q");
    quiet->SetEnabled(false);
    GameObject* copy = Instantiate(*go);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(log.empty());
    copy->SetActive(true);
    // The enabled flag travels with the copy: the disabled one only wakes.
    EXPECT_EQ(log, (CoreTests::Log{"a.Awake", "a.OnEnable", "q.Awake"}));
    EXPECT_FALSE(copy->GetComponents<CoreTests::Recorder>()[1]->enabled());
}

TEST_F(CloneTest, CopyUnderItsOwnOriginalDoesNotRecurse) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    // The copy hangs below the object being copied. The result must be a, b, copy, b's copy and
    // nothing deeper; a walk that met the new child under b would copy the copy again.
    GameObject* copy = Instantiate(*a, &b->transform());
    EXPECT_EQ(copy->transform().childCount(), 1);
    EXPECT_EQ(b->transform().childCount(), 1);
    EXPECT_EQ(copy->transform().GetChild(0)->childCount(), 0);
}

TEST_F(CloneTest, ComponentOverloadReturnsTheCopysComponent) {
    GameObject* tmpl = GameObject::CreateTemplate("t");
    tmpl->AddComponent<Turret>()->ammo = 9;
    Turret* source = tmpl->GetComponent<Turret>();
    // Passing a component copies its whole object and returns the matching component of the copy,
    // which wakes although its source is a dormant template.
    Turret* copy = Instantiate(*source, Vec3(0, 0, 1), Quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->ammo, 9);
    EXPECT_TRUE(copy->gameObject()->activeInHierarchy());
}

TEST_F(CloneTest, UncopyableComponentIsLeftOutWithAWarning) {
    LogCapture capture;
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Uncopyable>();
    go->AddComponent<Turret>();
    // One component that cannot be copied does not stop the clone: the Turret beside it still
    // arrives.
    GameObject* copy = Instantiate(*go);
    EXPECT_EQ(copy->GetComponent<Uncopyable>(), nullptr);
    EXPECT_NE(copy->GetComponent<Turret>(), nullptr);
    EXPECT_TRUE(capture.Contains("cannot be copied"));
}

}  // namespace
