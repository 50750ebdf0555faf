/*
 * Checks how TemplatePool hands out copies of a template, parks them when they are given back and
 * hands them out again. Each test runs in its own WorldScope, and ticks it where deferred work
 * such as destruction or a scene change has to finish before the outcome is read. Copies that may
 * be destroyed are held through Ref, which tests false once its object is gone, whereas plain
 * pointers are kept for copies expected to survive. The later part runs one reuse by two routes,
 * Despawn followed by Spawn and a single Respawn, and compares everything recorded about them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/pool/TemplatePool.h"

using namespace Engine;

namespace {

// The counters tell a reuse from a new copy: a reused one keeps its single Awake and gains another
// OnEnable.
struct Unit : Behaviour {
    int enables = 0, disables = 0, awakes = 0;
    int hp = 10;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class TemplatePoolTest : public ::testing::Test {
protected:
    // Must stay declared before tmpl. Members are initialised in declaration order, and the
    // template's objects need the world to exist first.
    WorldScope scope;
    GameObject* tmpl = MakeTemplate();

    // The scale differs from the default of one, so a test can see it restored, and the child
    // makes the template a small hierarchy. Being static, it can also supply further templates
    // within one test.
    static GameObject* MakeTemplate() {
        GameObject* t = GameObject::CreateTemplate("unit");
        t->AddComponent<Unit>();
        t->transform().SetLocalScale(Vec3(2, 2, 2));
        GameObject::Create("weapon", &t->transform());
        return t;
    }
};

TEST_F(TemplatePoolTest, DespawnedInstanceIsReusedAndWokenAgain) {
    GameObject* parent = GameObject::Create("level");
    GameObject* a = TemplatePool::Spawn(*tmpl, Vec3(1, 0, 0), Euler(0, 90, 0), &parent->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform().parent(), &parent->transform());
    EXPECT_NEAR(a->transform().position().x, 1, 1e-5f);
    EXPECT_TRUE(TemplatePool::IsSpawned(a));
    Unit* u = a->GetComponent<Unit>();
    u->hp = 3;
    // Spoils the scale on purpose, so the check after the second Spawn shows that the pool writes
    // the template's value back rather than leaving it alone.
    a->transform().SetLocalScale(Vec3(5, 5, 5));

    TemplatePool::Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(TemplatePool::IsSpawned(a));
    EXPECT_EQ(TemplatePool::DespawnedCount(*tmpl), 1);
    EXPECT_EQ(u->disables, 1);
    scope.world().Tick(0.01f);  // parked, not destroyed

    GameObject* b = TemplatePool::Spawn(*tmpl, Vec3(0, 0, 7), Quat(1, 0, 0, 0));
    EXPECT_EQ(b, a);
    EXPECT_TRUE(b->activeInHierarchy());
    // No parent was passed this time, so the copy must come out as a root in the active scene and
    // not keep its earlier parent.
    EXPECT_EQ(b->transform().parent(), nullptr);
    EXPECT_EQ(b->scene(), Scenes::Active());
    EXPECT_NEAR(b->transform().position().z, 7, 1e-5f);
    EXPECT_NEAR(b->transform().localScale().x, 2, 1e-5f);  // the template's scale again
    EXPECT_EQ(u->awakes, 1);
    EXPECT_EQ(u->enables, 2);
    EXPECT_EQ(u->hp, 3);  // state is the game's to reset
    EXPECT_EQ(TemplatePool::InstanceCount(*tmpl), 1);

    // The only copy is still in use, so nothing waits and a second one has to be made.
    GameObject* c = TemplatePool::Spawn(*tmpl);
    EXPECT_NE(c, b);
    EXPECT_EQ(TemplatePool::InstanceCount(*tmpl), 2);
}

TEST_F(TemplatePoolTest, ParkedInstancesSurviveSceneChanges) {
    Scenes::Register("pool.level", [](Scene&) {});
    Scenes::Load("pool.level");
    scope.world().Tick(0.01f);
    // Both copies are spawned while the level is loaded, but only this one is given back. The
    // reload then destroys the one still out and spares the parked one, so the plain pointer is
    // still good for the comparison below.
    GameObject* a = TemplatePool::Spawn(*tmpl);
    Ref<GameObject> spawnedInScene = TemplatePool::Spawn(*tmpl);
    TemplatePool::Despawn(a);
    Scenes::Load("pool.level");
    scope.world().Tick(0.01f);
    scope.world().Tick(0.01f);
    EXPECT_FALSE(spawnedInScene);  // went with its scene
    EXPECT_EQ(TemplatePool::DespawnedCount(*tmpl), 1);
    EXPECT_EQ(TemplatePool::Spawn(*tmpl), a);
    EXPECT_EQ(a->scene(), Scenes::Get("pool.level"));
}

TEST_F(TemplatePoolTest, CopiesGivenBackBeyondTheIdleLimitAreDestroyed) {
    EXPECT_LT(TemplatePool::IdleLimit(), 0) << "no bound unless one is set";
    TemplatePool::SetIdleLimit(2);
    std::vector<Ref<GameObject>> crowd;
    for (int i = 0; i < 5; ++i) crowd.emplace_back(TemplatePool::Spawn(*tmpl));
    for (auto& r : crowd) TemplatePool::Despawn(r.get());
    EXPECT_EQ(TemplatePool::DespawnedCount(*tmpl), 2);
    // The extra copies are hidden at once and gone at the end of the frame.
    for (size_t i = 2; i < crowd.size(); ++i) {
        // Stops the test here if the copy is already gone, since the next lines dereference it.
        ASSERT_TRUE(crowd[i]);
        EXPECT_FALSE(crowd[i]->activeSelf());
        EXPECT_FALSE(TemplatePool::IsSpawned(crowd[i].get()));
    }
    scope.world().Tick(0.01f);
    EXPECT_TRUE(crowd[0] && crowd[1]);
    for (size_t i = 2; i < crowd.size(); ++i) EXPECT_FALSE(crowd[i]);
    // The parked ones are handed out again; a new crowd is made afresh beyond them.
    GameObject* again = TemplatePool::Spawn(*tmpl);
    EXPECT_TRUE(again == crowd[0].get() || again == crowd[1].get());
    // Counts the copies made so far, not those still alive: five were spawned, three of them
    // destroyed and one reused, and the count is still 5.
    EXPECT_EQ(TemplatePool::InstanceCount(*tmpl), 5);
}

// One template may keep its own bound over the pool's: unbounded, every copy waits; tighter, it
// keeps fewer; the others keep the pool's bound.
TEST_F(TemplatePoolTest, ATemplatesOwnIdleLimitOverridesThePools) {
    TemplatePool::SetIdleLimit(1);
    GameObject* blast = MakeTemplate();
    GameObject* single = MakeTemplate();
    TemplatePool::SetIdleLimit(*blast, -1);
    TemplatePool::SetIdleLimit(*single, 0);
    // All four copies are taken before the first is given back. Spawning and despawning in turn
    // would keep reusing one copy and never reach a limit.
    for (GameObject* t : {tmpl, blast, single}) {
        std::vector<GameObject*> out;
        for (int i = 0; i < 4; ++i) out.push_back(TemplatePool::Spawn(*t));
        for (GameObject* go : out) TemplatePool::Despawn(go);
    }
    // Four given back to each: the pool's bound of 1 keeps one, the template's own -1 keeps all
    // four, and its own 0 keeps none.
    EXPECT_EQ(TemplatePool::DespawnedCount(*tmpl), 1);
    EXPECT_EQ(TemplatePool::DespawnedCount(*blast), 4);
    EXPECT_EQ(TemplatePool::DespawnedCount(*single), 0);
    // A second round of the unbounded one reuses all four: nothing new is made.
    std::vector<GameObject*> again;
    for (int i = 0; i < 4; ++i) again.push_back(TemplatePool::Spawn(*blast));
    EXPECT_EQ(TemplatePool::InstanceCount(*blast), 4);
}

// An object the pool did not spawn cannot be parked, so giving it back destroys it by the next
// tick. Giving a parked copy back again must not enter it twice, or two later spawns would share
// it.
TEST_F(TemplatePoolTest, ForeignObjectIsDestroyedAndDoubleDespawnIgnored) {
    GameObject* stranger = GameObject::Create("stranger");
    Ref<GameObject> ref = stranger;
    TemplatePool::Despawn(stranger);
    scope.world().Tick(0.01f);
    EXPECT_FALSE(ref);

    GameObject* a = TemplatePool::Spawn(*tmpl);
    TemplatePool::Despawn(a);
    TemplatePool::Despawn(a);
    EXPECT_EQ(TemplatePool::DespawnedCount(*tmpl), 1);
}

TEST_F(TemplatePoolTest, ComponentSpawnReturnsTheCopysComponent) {
    Unit* source = tmpl->GetComponent<Unit>();
    Unit* u = TemplatePool::Spawn(*source, Vec3(0), Quat(1, 0, 0, 0));
    ASSERT_NE(u, nullptr);
    EXPECT_NE(u, source);
    TemplatePool::Despawn(u);
    // Getting the same component pointer back shows that the whole copy was reused, as a new copy
    // would have brought a new Unit.
    EXPECT_EQ(TemplatePool::Spawn(*source, Vec3(0), Quat(1, 0, 0, 0)), u);
}

}  // namespace

namespace {

// What a reuse leaves behind, to be the same whichever way it went.
struct ReuseResult {
    bool sameCopy = false;  // the copy handed out is the one given back
    std::string parent, name, siblings, calls;
    float x = 0, scale = 0;
    bool spawned = false, active = false;
    int made = 0, waiting = 0, holderChildren = 0;
    // Compares the floats exactly, so both routes must arrive at the very same position and scale,
    // not merely close ones.
    bool operator==(const ReuseResult&) const = default;
};

// Lets gtest print both results field by field when they differ; without it a failure would show
// only raw bytes.
std::ostream& operator<<(std::ostream& os, const ReuseResult& r) {
    return os << "same=" << r.sameCopy << " parent=" << r.parent << " name=" << r.name
              << " siblings=" << r.siblings << " calls=" << r.calls << " x=" << r.x << " scale=" << r.scale
              << " spawned=" << r.spawned << " active=" << r.active << " made=" << r.made
              << " waiting=" << r.waiting << " holder=" << r.holderChildren;
}

// Writes its object's name and each enable and disable into one log, in call order.
struct Witness : Behaviour {
    // Both handlers dereference this without a check, so Reuse points it at a string before it
    // adds the first Witness.
    static inline std::string* log = nullptr;
    void OnEnable() override { *log += "+" + gameObject()->name; }
    void OnDisable() override { *log += "-" + gameObject()->name; }
};

// Selects the state just before the reuse: which parent the copy comes from, whether it may wait
// at all, and whether it is a pooled copy still in use.
enum class Where { OtherParent, SameParent, IdleLimitZero, Foreign, AlreadyBack };

// Sets up a fresh world, brings one copy into the state chosen by where, moves it under b by the
// route chosen by direct, and records the outcome. Since every call builds the same scene anew, a
// difference between two results can come only from the route.
ReuseResult Reuse(Where where, bool direct) {
    WorldScope world;
    std::string log;
    Witness::log = &log;
    GameObject* fx = GameObject::CreateTemplate("fx");
    fx->AddComponent<Witness>();
    fx->transform().SetLocalScale(Vec3(3, 3, 3));
    GameObject::Create("spark", &fx->transform())->AddComponent<Witness>();
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject::Create("first", &b->transform());
    // The destination is b in every case, so starting from b as well is what makes the reuse stay
    // under its own parent.
    Transform* from = where == Where::SameParent ? &b->transform() : &a->transform();
    GameObject* copy = TemplatePool::Spawn(*fx, Vec3(1, 0, 0), Quat(1, 0, 0, 0), from);
    GameObject::Create("after", from);                                     // so that the copy is not last
    TemplatePool::Spawn(*fx, Vec3(0), Quat(1, 0, 0, 0), &a->transform());  // another showing
    if (where == Where::IdleLimitZero) TemplatePool::SetIdleLimit(*fx, 0);
    if (where == Where::Foreign) copy = GameObject::Create("stranger", &from->transform());
    if (where == Where::AlreadyBack) TemplatePool::Despawn(copy);
    copy->transform().SetLocalScale(Vec3(9, 9, 9));
    // Taken before the reuse because the object may be destroyed by it. The Ref then tests false,
    // and sameCopy becomes false without relying on an old address.
    Ref<GameObject> given(copy);
    // Drops the calls made during setup, including those of the early Despawn in the AlreadyBack
    // case, so that only the reuse itself is compared.
    log.clear();
    const Vec3 at(4, 0, 0);
    const Quat turn = Euler(0, 90, 0);
    GameObject* got = nullptr;
    if (direct) {
        got = TemplatePool::Respawn(*copy, *fx, at, turn, &b->transform());
    } else {
        TemplatePool::Despawn(copy);
        got = TemplatePool::Spawn(*fx, at, turn, &b->transform());
    }
    // Copies beyond the limit and foreign objects are only gone at the end of the frame; the tick
    // lets that happen before children and counts are read.
    world.world().Tick(0.01f);
    ReuseResult r;
    r.sameCopy = given && got == given.get();
    r.parent = got->transform().parent()->gameObject()->name;
    r.name = got->name;
    // Joins the names in child order, so a copy that lands at a different place among its siblings
    // also makes the results differ.
    for (Transform* c : b->transform().children()) r.siblings += c->gameObject()->name + ",";
    r.calls = log;
    r.x = got->transform().position().x;
    r.scale = got->transform().localScale().x;
    r.spawned = TemplatePool::IsSpawned(got);
    r.active = got->activeInHierarchy();
    // Two copies were spawned during setup. The count stays 2 when the old copy is used again and
    // becomes 3 when a new one is needed, as with an idle limit of 0 or a foreign object.
    r.made = TemplatePool::InstanceCount(*fx);
    r.waiting = TemplatePool::DespawnedCount(*fx);
    // The pool's holder is looked up by name among the persistent roots; if there is none, the
    // count stays 0.
    for (GameObject* root : Scenes::Persistent().rootObjects())
        if (root->name == "TemplatePool") r.holderChildren = root->transform().childCount();
    Witness::log = nullptr;
    return r;
}

}  // namespace

TEST_F(TemplatePoolTest, RespawnLeavesWhatDespawnAndSpawnLeave) {
    const struct {
        const char* what;
        Where where;
        bool sameCopy;
    } cases[] = {
        {"to another parent", Where::OtherParent, true},
        {"back under its own parent", Where::SameParent, true},
        {"past the idle limit a new copy is made", Where::IdleLimitZero, false},
        {"an object the pool did not make is destroyed", Where::Foreign, false},
        {"a copy already given back is taken again", Where::AlreadyBack, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ReuseResult longWay = Reuse(c.where, false);
        const ReuseResult direct = Reuse(c.where, true);
        // Equality carries the checks made on one result over to the other, so the lines below
        // need to test each fact on one route only.
        EXPECT_EQ(direct, longWay);
        EXPECT_EQ(longWay.sameCopy, c.sameCopy);
        EXPECT_EQ(longWay.parent, "b");
        EXPECT_TRUE(direct.spawned && direct.active);
        EXPECT_NEAR(direct.x, 4, 1e-5f);
        EXPECT_NEAR(direct.scale, 3, 1e-5f) << "the template's scale again";
    }
}
