// Who hears a trigger call when the components of an object change between contacts, or
// during the calls of one: what the contacts keep of an object's listeners and body must never
// outlive a change.
#include <functional>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;
using PhysicsTests::Events;

namespace {

// Logs "<label>+<other object>" on enter and "<label>-<other object>" on exit.
class Heard : public Behaviour {
public:
    Heard(Events* events, std::string label) : events_(events), label_(std::move(label)) {}
    void OnTriggerEnter(Collider& other) override {
        events_->push_back(label_ + "+" + other.gameObject()->name);
        if (onCall) onCall();
    }
    void OnTriggerExit(Collider& other) override {
        events_->push_back(label_ + "-" + other.gameObject()->name);
        if (onCall) onCall();
    }
    std::function<void()> onCall;

private:
    Events* events_;
    std::string label_;
};

// A static zone, and a mover under a holder object; the mover has its own body and one listener,
// the holder a listener of its own (it hears only while it holds the body).
class TriggerListeners : public PhysicsTests::PhysicsTest {
protected:
    void SetUp() override {
        zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
        zone->gameObject()->AddComponent<Heard>(&events, "zone");
        holder = Object("holder", {5, 0, 0});
        holder->AddComponent<Heard>(&events, "holder");
        mover = Sphere("mover", {5, 0, 0}, 0.5f, false, &holder->transform());
        mover->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
        first = mover->gameObject()->AddComponent<Heard>(&events, "first");
    }

public:
    // Moves in (enter) or out (exit) and returns what was heard.
    Events Cross(bool in) {
        events.clear();
        holder->transform().SetPosition(in ? Vec3(0, 0, 0) : Vec3(5, 0, 0));
        Step();
        return events;
    }
    GameObject* moverObject() { return mover->gameObject(); }
    Events* log() { return &events; }

    BoxCollider* zone = nullptr;
    GameObject* holder = nullptr;
    SphereCollider* mover = nullptr;
    Heard* first = nullptr;
};

struct Change {
    const char* what;
    std::function<void(TriggerListeners&)> change;
    Events exit, enter;  // heard at the exit after the change, then at the next enter
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.what;
}

class TriggerListenerChange : public TriggerListeners, public ::testing::WithParamInterface<Change> {};

TEST_P(TriggerListenerChange, IsHeardFromTheNextCallOn) {
    const Change& c = GetParam();
    // The first contact makes both colliders' listeners known.
    ASSERT_EQ(Cross(true), (Events{"zone+mover", "first+zone"}));
    c.change(*this);
    EXPECT_EQ(Cross(false), c.exit);
    EXPECT_EQ(Cross(true), c.enter);
}

INSTANTIATE_TEST_SUITE_P(
    TriggerListeners, TriggerListenerChange,
    ::testing::Values(
        Change{"nothing changes",
               [](TriggerListeners&) {},
               {"zone-mover", "first-zone"},
               {"zone+mover", "first+zone"}},
        Change{"a listener is added",
               [](TriggerListeners& s) { s.moverObject()->AddComponent<Heard>(s.log(), "added"); },
               {"zone-mover", "first-zone", "added-zone"},
               {"zone+mover", "first+zone", "added+zone"}},
        Change{"the listener is destroyed",
               [](TriggerListeners& s) { DestroyImmediate(s.first); },
               {"zone-mover"},
               {"zone+mover"}},
        Change{"the listener is switched off",
               [](TriggerListeners& s) { s.first->SetEnabled(false); },
               {"zone-mover"},
               {"zone+mover"}},
        Change{"the body moves to the holder",
               [](TriggerListeners& s) {
                   DestroyImmediate(s.moverObject()->GetComponent<Rigidbody>());
                   s.holder->AddComponent<Rigidbody>()->isKinematic = true;
               },
               {"zone-mover", "first-zone", "holder-zone"},
               {"zone+mover", "first+zone", "holder+zone"}},
        Change{"more listeners than are kept",
               [](TriggerListeners& s) {
                   for (const char* label : {"b", "c", "d", "e"})
                       s.moverObject()->AddComponent<Heard>(s.log(), label);
               },
               {"zone-mover", "first-zone", "b-zone", "c-zone", "d-zone", "e-zone"},
               {"zone+mover", "first+zone", "b+zone", "c+zone", "d+zone", "e+zone"}},
        Change{"a listener is added to the zone",
               [](TriggerListeners& s) { s.zone->gameObject()->AddComponent<Heard>(s.log(), "zone2"); },
               {"zone-mover", "zone2-mover", "first-zone"},
               {"zone+mover", "zone2+mover", "first+zone"}}),
    [](const ::testing::TestParamInfo<Change>& param) { return "Case" + std::to_string(param.index); });

// Listeners are fixed before the first call of a send: one taken away by an earlier call is not
// called, one added by it is called from the next contact on.
TEST_F(TriggerListeners, ChangesDuringTheCallsOfOneSend) {
    auto* second = moverObject()->AddComponent<Heard>(&events, "second");
    first->onCall = [&] {
        first->onCall = nullptr;
        DestroyImmediate(second);
        moverObject()->AddComponent<Heard>(&events, "late");
    };
    EXPECT_EQ(Cross(true), (Events{"zone+mover", "first+zone"}));
    EXPECT_EQ(Cross(false), (Events{"zone-mover", "first-zone", "late-zone"}));
}

}  // namespace
