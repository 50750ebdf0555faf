#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;
using PhysicsTests::Events;

namespace {

class TriggerContact : public PhysicsTests::PhysicsTest {
protected:
    // A static trigger zone at the origin and a kinematic mover off to the side, both listening.
    void SetUp() override {
        zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
        mover = Sphere("mover", {5, 0, 0});
        mover->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
        Listen(zone);
        Listen(mover);
    }
    void MoveTo(Vec3 p) { mover->transform().SetPosition(p); }

    BoxCollider* zone = nullptr;
    SphereCollider* mover = nullptr;
};

TEST_F(TriggerContact, EnterOnceWhileInsideThenExitOnce) {
    Step();
    EXPECT_TRUE(events.empty());
    MoveTo({0.5f, 0, 0});
    Step();
    EXPECT_EQ(events, (Events{"zone+mover", "mover+zone"}));
    events.clear();
    MoveTo({-0.5f, 0, 0});
    Step(3);
    EXPECT_TRUE(events.empty());
    MoveTo({5, 0, 0});
    Step();
    EXPECT_EQ(events, (Events{"zone-mover", "mover-zone"}));
    events.clear();
    Step(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(TriggerContact, SwitchedOffInsideDropsWithoutExitAndSwitchedOnEntersAgain) {
    MoveTo({0, 0, 0});
    Step();
    events.clear();
    mover->SetEnabled(false);
    Step(2);
    EXPECT_TRUE(events.empty()) << "no exit for a collider switched off";
    mover->SetEnabled(true);
    Step();
    EXPECT_EQ(events, (Events{"zone+mover", "mover+zone"}));
    events.clear();
    // Off and on again between two steps still ends the old contact and makes a new one.
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    Step();
    EXPECT_EQ(events, (Events{"zone+mover", "mover+zone"}));
    events.clear();
    // Switched off, moved out and back on: nothing, as the contact ended silently.
    mover->SetEnabled(false);
    Step();
    MoveTo({5, 0, 0});
    mover->SetEnabled(true);
    Step();
    EXPECT_TRUE(events.empty());
}

TEST_F(TriggerContact, DeactivatedInsideDropsWithoutExit) {
    MoveTo({0, 0, 0});
    Step();
    events.clear();
    mover->gameObject()->SetActive(false);
    Step();
    MoveTo({5, 0, 0});
    mover->gameObject()->SetActive(true);
    Step();
    EXPECT_TRUE(events.empty());
    // Back inside after a deactivation: a fresh enter.
    MoveTo({0, 0, 0});
    mover->gameObject()->SetActive(false);
    Step();
    mover->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(events, (Events{"zone+mover", "mover+zone"}));
}

// A pair whose collider was inactive when the step ended goes silently, even when a call of that
// step (here an earlier exit) brings the collider back before the pair's turn comes.
TEST_F(TriggerContact, InactiveAtTheEndOfTheStepStaysSilentWhenBroughtBack) {
    BoxCollider* gate = Box("gate", {20, 0, 0}, {2, 2, 2}, true);
    SphereCollider* walker = Sphere("walker", {20, 0, 0});
    walker->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    Listen(gate);
    Listen(walker);
    MoveTo({0, 0, 0});
    Step();
    events.clear();
    // The zone and the mover were made first, so their exit is told first.
    zone->GetComponent<PhysicsTests::ContactLog>()->onExit = [&](Collider&) {
        walker->gameObject()->SetActive(true);
    };
    walker->gameObject()->SetActive(false);
    MoveTo({5, 0, 0});
    Step();
    EXPECT_EQ(events, (Events{"zone-mover", "mover-zone"}));
    events.clear();
    Step();
    EXPECT_EQ(events, (Events{"gate+walker", "walker+gate"}));
}

TEST_F(TriggerContact, ParentDeactivatedDropsChildContacts) {
    GameObject* parent = Object("parent", {5, 0, 0});
    mover->transform().SetParent(&parent->transform());
    MoveTo({0, 0, 0});
    Step();
    events.clear();
    parent->SetActive(false);
    Step();
    EXPECT_TRUE(events.empty());
}

TEST_F(TriggerContact, DestroyedInsideDropsWithoutExitOrFault) {
    SphereCollider* other = Sphere("other", {0, 0, 0});
    other->gameObject()->AddComponent<Rigidbody>();
    MoveTo({0, 0, 0});
    Step();
    events.clear();
    Destroy(mover->gameObject());  // goes at the end of the frame; physics ignores it already
    DestroyImmediate(other->gameObject());
    Step(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(PhysicsWorld::Current().contactCount(), 0u);
}

TEST_F(TriggerContact, ObjectsWithoutBodiesNeverMeet) {
    BoxCollider* a = Box("a", {10, 0, 0}, {2, 2, 2}, true);
    BoxCollider* b = Box("b", {10.5f, 0, 0}, {2, 2, 2}, true);
    Listen(a);
    Listen(b);
    Step();
    EXPECT_TRUE(events.empty());
    b->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    Step();
    EXPECT_EQ(events, (Events{"a+b", "b+a"}));
}

TEST_F(TriggerContact, SolidPairsReportNoTriggerCalls) {
    zone->isTrigger = false;
    MoveTo({0, 0, 0});
    Step();
    EXPECT_TRUE(events.empty());
}

TEST_F(TriggerContact, BodyOnParentHearsItsChildColliders) {
    GameObject* root = Object("root", {20, 0, 0});
    root->AddComponent<Rigidbody>()->isKinematic = true;
    root->AddComponent<PhysicsTests::ContactLog>(&events);
    SphereCollider* part = Sphere("part", {20, 0, 0}, 0.5f, false, &root->transform());
    SphereCollider* part2 = Sphere("part2", {20.2f, 0, 0}, 0.5f, false, &root->transform());
    (void)part2;
    Listen(part);
    Step();
    EXPECT_TRUE(events.empty()) << "colliders of one body do not meet";
    root->transform().SetPosition({0, 0, 0});
    Step();
    // The zone hears both parts; the body's object hears both; the first part's own object too.
    EXPECT_EQ(events, (Events{"zone+part", "part+zone", "root+zone", "zone+part2", "root+zone"}));
}

TEST_F(TriggerContact, DisabledBehaviourHearsNothing) {
    mover->GetComponent<PhysicsTests::ContactLog>()->SetEnabled(false);
    MoveTo({0, 0, 0});
    Step();
    EXPECT_EQ(events, (Events{"zone+mover"}));
}

TEST_F(TriggerContact, PartnerDeactivatedByAnEarlierCallIsNotMetAgain) {
    // A bullet over two units: the first unit to hear of it puts it away, the second never does.
    auto* u1 = Capsule("u1", {30, 0, 0});
    auto* u2 = Capsule("u2", {30.3f, 0, 0});
    u1->gameObject()->AddComponent<Rigidbody>();
    u2->gameObject()->AddComponent<Rigidbody>();
    // Made after the units, so each pair is told to the unit first.
    auto* bullet = Sphere("bullet", {30.1f, 0, 0}, 0.3f, true);
    for (auto* u : {static_cast<Collider*>(u1), static_cast<Collider*>(u2)})
        Listen(u)->onEnter = [](Collider& other) {
            if (other.CompareTag("Bullet")) other.gameObject()->SetActive(false);
        };
    bullet->gameObject()->tag = "Bullet";
    Listen(bullet);
    Step();
    EXPECT_EQ(events, (Events{"u1+bullet"}));
    events.clear();
    Step();
    EXPECT_TRUE(events.empty());
}

TEST_F(TriggerContact, SeveralEnteringTogetherAreReportedInCreationOrder) {
    std::vector<SphereCollider*> units;
    for (int i = 0; i < 4; ++i) {
        units.push_back(Sphere("u" + std::to_string(i), {40.0f + static_cast<float>(i), 0, 0}));
        units.back()->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    }
    Step();
    // All four arrive in one step, the last made first in space.
    for (int i = 0; i < 4; ++i)
        units[static_cast<size_t>(i)]->transform().SetPosition({0.1f * static_cast<float>(3 - i), 0, 0});
    Step();
    EXPECT_EQ(events, (Events{"zone+u0", "zone+u1", "zone+u2", "zone+u3"}));
}

TEST_F(TriggerContact, ClonesTakePartAndTemplatesNever) {
    GameObject* tmpl = GameObject::CreateTemplate("tmpl");
    tmpl->AddComponent<SphereCollider>()->isTrigger = true;
    tmpl->AddComponent<Rigidbody>()->isKinematic = true;
    Step();
    EXPECT_TRUE(events.empty()) << "a template at the origin is outside every scene";
    GameObject* copy = Instantiate(*tmpl, Vec3(0, 0, 0), Quat(1, 0, 0, 0));
    Step();
    EXPECT_EQ(events, (Events{"zone+" + copy->name}));
    EXPECT_TRUE(copy->GetComponent<SphereCollider>()->isTrigger);
}

TEST_F(TriggerContact, MovingBodyEntersByItsOwnVelocity) {
    auto* body = mover->GetComponent<Rigidbody>();
    body->isKinematic = false;
    body->velocity = {-50, 0, 0};  // 1 unit per 0.02 s step: its edge is at 1.5 after 3 steps, 0.5 after 4
    Step(3);
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events, (Events{"zone+mover", "mover+zone"}));
}

}  // namespace

namespace {

// Hears only exits; its enter is the engine's empty one.
class ExitOnly : public Engine::Behaviour {
public:
    explicit ExitOnly(Events* events) : events_(events) {}
    void OnTriggerExit(Collider& other) override {
        events_->push_back("exit-only-" + other.gameObject()->name);
    }

private:
    Events* events_;
};

// Hears nothing.
class Deaf : public Engine::Behaviour {};

}  // namespace

// Behaviours whose type leaves a trigger callback empty are skipped from then on, without
// keeping the others on the object, or the other callback, from being called.
TEST_F(TriggerContact, EmptyCallbacksAreSkippedWithoutLosingTheListeners) {
    GameObject* go = mover->gameObject();
    auto* deaf = go->AddComponent<Deaf>();
    auto* exitOnly = go->AddComponent<ExitOnly>(&events);
    for (int round = 0; round < 2; ++round) {
        MoveTo({0, 0, 0});
        Step();
        EXPECT_EQ(events, (Events{"zone+mover", "mover+zone"})) << "round " << round;
        events.clear();
        MoveTo({5, 0, 0});
        Step();
        EXPECT_EQ(events, (Events{"zone-mover", "mover-zone", "exit-only-zone"})) << "round " << round;
        events.clear();
    }
    EXPECT_FALSE(deaf->HearsTrigger(true));
    EXPECT_FALSE(deaf->HearsTrigger(false));
    EXPECT_FALSE(exitOnly->HearsTrigger(true));
    EXPECT_TRUE(exitOnly->HearsTrigger(false));
    // A behaviour of a type already found deaf is known to be so from the start; a listener
    // added later still hears its first contact.
    auto* later = zone->gameObject()->AddComponent<Deaf>();
    EXPECT_FALSE(later->HearsTrigger(true));
    auto* laterExit = zone->gameObject()->AddComponent<ExitOnly>(&events);
    EXPECT_TRUE(laterExit->HearsTrigger(false));
    MoveTo({0, 0, 0});
    Step();
    MoveTo({5, 0, 0});
    Step();
    EXPECT_EQ(events, (Events{"zone+mover", "mover+zone", "zone-mover", "exit-only-mover", "mover-zone",
                              "exit-only-zone"}));
}

namespace {

// What a callback takes away in the middle of the calls of one step.
struct Removal {
    const char* name;
    bool byZone;     // the zone's listener does it, else the mover's first one
    bool onEnter;    // in the enter, else in the exit
    bool other;      // the partner, else its own object
    bool component;  // only the collider, else its whole object
    Events want;
};

void PrintTo(const Removal& r, std::ostream* os) {
    *os << r.name;
}

class TriggerRemoval : public TriggerContact, public ::testing::WithParamInterface<Removal> {};

}  // namespace

// Nothing is called for a collider, or on an object, that a call before has destroyed: not the
// rest of its listeners, not the other side of the pair. The pair ends silently.
TEST_P(TriggerRemoval, NoCallReachesWhatAnEarlierCallDestroyed) {
    const Removal& r = GetParam();
    Listen(mover);  // a second listener on the mover, after the one that acts
    Collider* acting = r.byZone ? static_cast<Collider*>(zone) : mover;
    auto* actor = acting->gameObject()->GetComponent<PhysicsTests::ContactLog>();
    auto act = [&, r](Collider& partner) {
        Collider* target = r.other ? &partner : acting;
        if (r.component)
            DestroyImmediate(target);
        else
            DestroyImmediate(target->gameObject());
    };
    if (r.onEnter) {
        actor->onEnter = act;
        MoveTo({0, 0, 0});
    } else {
        actor->onExit = act;
        MoveTo({0, 0, 0});
        Step();
        events.clear();
        MoveTo({5, 0, 0});
    }
    Step();
    EXPECT_EQ(events, r.want) << r.name;
    events.clear();
    Step(2);
    EXPECT_TRUE(events.empty()) << r.name;
    EXPECT_EQ(PhysicsWorld::Current().contactCount(), 0u) << r.name;
}

INSTANTIATE_TEST_SUITE_P(
    TriggerContact, TriggerRemoval,
    ::testing::Values(
        Removal{"zone enter destroys the mover", true, true, true, false, {"zone+mover"}},
        Removal{"zone enter destroys the mover's collider", true, true, true, true, {"zone+mover"}},
        Removal{"zone enter destroys itself", true, true, false, false, {"zone+mover"}},
        Removal{"mover enter destroys itself", false, true, false, false, {"zone+mover", "mover+zone"}},
        Removal{"mover enter destroys its collider", false, true, false, true, {"zone+mover", "mover+zone"}},
        Removal{"mover enter destroys the zone", false, true, true, false, {"zone+mover", "mover+zone"}},
        Removal{"zone exit destroys the mover", true, false, true, false, {"zone-mover"}},
        Removal{"mover exit destroys the zone", false, false, true, false, {"zone-mover", "mover-zone"}}),
    [](const ::testing::TestParamInfo<Removal>& param) { return "Case" + std::to_string(param.index); });

// A bullet destroyed by the first unit it meets reaches no other unit, and a new collider made in
// its place in the same call (often at the very same address) is met as a new one next step.
TEST_F(TriggerContact, ColliderMadeWhereADestroyedOneWasIsNewToEveryone) {
    auto* u1 = Capsule("u1", {30, 0, 0});
    auto* u2 = Capsule("u2", {30.3f, 0, 0});
    u1->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    u2->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    auto* bullet = Sphere("bullet", {30.1f, 0, 0}, 0.3f, true);
    bullet->gameObject()->tag = "Bullet";
    Listen(bullet);
    Listen(u2);
    Listen(u1)->onEnter = [&](Collider& other) {
        if (!other.CompareTag("Bullet")) return;
        DestroyImmediate(other.gameObject());
        Listen(Sphere("fresh", {30.1f, 0, 0}, 0.3f, true));
    };
    Step();
    EXPECT_EQ(events, (Events{"u1+bullet"}));
    events.clear();
    Step();
    EXPECT_EQ(events, (Events{"u1+fresh", "fresh+u1", "u2+fresh", "fresh+u2"}));
}
