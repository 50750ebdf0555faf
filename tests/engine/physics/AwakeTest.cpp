// The step visits only the colliders and bodies that may be live, and reuses a collider's pose
// and body while nothing on its way to the root changed: whatever puts one to sleep, the way
// back wakes it, and whatever moves or re-bodies it is seen at the next step.
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/EulerAngles.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;
using PhysicsTests::Events;

namespace {

class Awake : public PhysicsTests::PhysicsTest {
protected:
    // A static trigger zone at the origin and, inside it, a kinematic sphere under a holder.
    void SetUp() override {
        zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
        holder = Object("holder", {0, 0, 0});
        mover = Sphere("mover", {0, 0, 0}, 0.5f, false, &holder->transform());
        body = mover->gameObject()->AddComponent<Rigidbody>();
        body->isKinematic = true;
        Listen(zone);
    }
    size_t AwakeColliders() { return PhysicsWorld::Current().awakeColliderCount(); }

public:
    BoxCollider* zone = nullptr;
    GameObject* holder = nullptr;
    GameObject* shelf = nullptr;  // an inactive place to put things
    SphereCollider* mover = nullptr;
    Rigidbody* body = nullptr;
};

struct SleepCase {
    const char* name;
    std::function<void(Awake&, bool on)> set;
};

class AwakeCases : public Awake, public ::testing::WithParamInterface<SleepCase> {};

TEST_P(AwakeCases, OffSleepsAndOnMeetsAgain) {
    Step();
    ASSERT_EQ(events, (Events{"zone+mover"}));
    const size_t awakeBefore = AwakeColliders();
    GetParam().set(*this, false);
    Step(2);
    EXPECT_EQ(AwakeColliders(), awakeBefore - 1) << "the collider that is off is no longer visited";
    events.clear();
    GetParam().set(*this, true);
    Step();
    EXPECT_EQ(events, (Events{"zone+mover"})) << "back on, it is met again";
    EXPECT_EQ(AwakeColliders(), awakeBefore);
}

const SleepCase kSleepCases[] = {
    {"ColliderSwitchedOff", [](Awake& fixture, bool on) { fixture.mover->SetEnabled(on); }},
    {"ObjectDeactivated", [](Awake& fixture, bool on) { fixture.mover->gameObject()->SetActive(on); }},
    {"ParentDeactivated", [](Awake& fixture, bool on) { fixture.holder->SetActive(on); }},
    {"MovedUnderAnInactiveParent",
     [](Awake& fixture, bool on) {
         if (!fixture.shelf) {
             fixture.shelf = GameObject::Create("shelf");
             fixture.shelf->SetActive(false);
         }
         fixture.mover->transform().SetParent(on ? &fixture.holder->transform() : &fixture.shelf->transform(),
                                              false);
     }},
};

std::string CaseName(const ::testing::TestParamInfo<SleepCase>& which) {
    return which.param.name;
}

INSTANTIATE_TEST_SUITE_P(Ways, AwakeCases, ::testing::ValuesIn(kSleepCases), CaseName);

TEST_F(Awake, ClonesOfAnInactiveTemplateWakeWhenSpawned) {
    GameObject* tmpl = GameObject::CreateTemplate("tmpl");
    tmpl->AddComponent<SphereCollider>()->isTrigger = true;
    tmpl->AddComponent<Rigidbody>()->isKinematic = true;
    tmpl->SetActive(false);
    GameObject* copy = Instantiate(*tmpl, Vec3(0, 0, 0), Quat(1, 0, 0, 0));
    Step(2);
    events.clear();
    EXPECT_FALSE(copy->activeInHierarchy());
    copy->SetActive(true);
    Step();
    EXPECT_EQ(events, (Events{"zone+" + copy->name}));
}

TEST_F(Awake, MovedOutFromUnderADoomedParentStillMeets) {
    Step();
    events.clear();
    Destroy(holder);
    // Before the end of the frame, the sphere leaves its doomed holder for the zone.
    PhysicsWorld::Current().Step(0.02f);
    mover->transform().SetParent(nullptr);
    mover->transform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_TRUE(PhysicsWorld::Current().Touching(*zone, *mover)) << "the sphere is live again and inside";
}

TEST_F(Awake, AParentsMoveTurnAndScaleReachTheCachedPose) {
    Step();
    events.clear();
    holder->transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(events, (Events{"zone-mover"})) << "moved with its holder";
    events.clear();
    // Back over the zone by turning the holder about a point beside it.
    mover->transform().SetLocalPosition({0, 0, 5});
    holder->transform().SetPosition({0, 0, -5});
    Step();
    EXPECT_EQ(events, (Events{"zone+mover"}));
    events.clear();
    holder->transform().SetRotation(Euler({0, 90, 0}));
    Step();
    EXPECT_EQ(events, (Events{"zone-mover"})) << "turned away with its holder";
    events.clear();
    holder->transform().SetRotation(Quat(1, 0, 0, 0));
    Step();
    EXPECT_EQ(events, (Events{"zone+mover"})) << "turned back";
    events.clear();
    holder->transform().SetLocalScale(Vec3(3));
    Step();
    EXPECT_EQ(events, (Events{"zone-mover"})) << "scaled away: 10 units out";
}

TEST_F(Awake, ABodyAddedRemovedOrReachedByReparentingIsFound) {
    // A collider without a body of its own meets nothing in a zone without one either.
    GameObject* rider = Object("rider", {0, 0, 0}, &holder->transform());
    auto* riding = rider->AddComponent<SphereCollider>();
    riding->isTrigger = true;
    Step();
    events.clear();
    EXPECT_FALSE(PhysicsWorld::Current().Touching(*zone, *riding));
    Rigidbody* carried = holder->AddComponent<Rigidbody>();
    carried->isKinematic = true;
    Step();
    EXPECT_TRUE(PhysicsWorld::Current().Touching(*zone, *riding)) << "the holder's new body carries it";
    Destroy(carried);
    Step(2);
    EXPECT_FALSE(PhysicsWorld::Current().Touching(*zone, *riding)) << "and it is gone again";
    // Moved under an object with a body, it rides on that one.
    rider->transform().SetParent(&mover->transform(), false);
    Step();
    EXPECT_TRUE(PhysicsWorld::Current().Touching(*zone, *riding)) << "the new parent's body carries it";
}

TEST_F(Awake, ACachedPoseAndBodyStayWithTheirColliderWhenOthersLeave) {
    // Spheres in and out of the zone, each on a body of its own; removing some moves the last
    // ones into their places in the world's lists, with what was found of them.
    struct Placed {
        const char* name;
        Vec3 at;
        bool removed;
    };
    const Placed placed[] = {
        {"a", {0.5f, 0, 0}, true}, {"b", {6, 0, 0}, false},  {"c", {0, 0, 0.5f}, false},
        {"d", {0, 0, 9}, true},    {"e", {-9, 0, 0}, false}, {"f", {0, 0.5f, 0}, false},
    };
    std::vector<SphereCollider*> spheres;
    for (const Placed& p : placed) {
        spheres.push_back(Sphere(p.name, p.at, 0.25f));
        spheres.back()->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    }
    Step();
    for (size_t i = 0; i < spheres.size(); ++i)
        if (placed[i].removed) Destroy(spheres[i]->gameObject());
    Step();
    auto inside = [](Vec3 p) {
        return std::fabs(p.x) < 1.25f && std::fabs(p.y) < 1.25f && std::fabs(p.z) < 1.25f;
    };
    for (size_t i = 0; i < spheres.size(); ++i) {
        if (placed[i].removed) continue;
        SCOPED_TRACE(placed[i].name);
        EXPECT_EQ(PhysicsWorld::Current().Touching(*zone, *spheres[i]), inside(placed[i].at));
    }
    // The ones now in other places still see their own moves, and only their own.
    spheres[4]->transform().SetPosition({0, 0, -0.5f});
    spheres[5]->transform().SetPosition({0, 7, 0});
    Step();
    EXPECT_TRUE(PhysicsWorld::Current().Touching(*zone, *spheres[4]));
    EXPECT_FALSE(PhysicsWorld::Current().Touching(*zone, *spheres[5]));
    EXPECT_TRUE(PhysicsWorld::Current().Touching(*zone, *spheres[2]));
    EXPECT_FALSE(PhysicsWorld::Current().Touching(*zone, *spheres[1]));
}

TEST_F(Awake, AnInactiveBodyStopsAndMovesOnOnceActivated) {
    body->isKinematic = false;
    body->velocity = {1, 0, 0};
    mover->gameObject()->SetActive(false);
    Step(5);
    EXPECT_EQ(mover->transform().position(), Vec3(0, 0, 0));
    mover->gameObject()->SetActive(true);
    Step(5);
    EXPECT_NEAR(mover->transform().position().x, 0.1f, 1e-4f);
}

}  // namespace
