// The sync right after the bodies' walk takes each body's kind and mass from what the walk
// found, and finds the body by a slot kept with the collider. Whatever changes a body between
// steps (made kinematic or not, a new mass, destroyed, switched off with its object, another
// body leaving so the slots move), the next step's pushing apart must see it.
#include <cctype>
#include <functional>
#include <string>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

class BodyValues : public PhysicsTests::PhysicsTest {
protected:
    void SetUp() override {
        // First in the list, so that its leaving moves the last body into its slot.
        spare = Unit("spare", {50, 0, 50});
        a = Unit("a", {0, 0, 0});
        b = Unit("b", {0.6f, 0, 0});
        objectA = a->gameObject();
        objectB = b->gameObject();
        Step();
    }

public:
    void Next() { Step(); }
    Rigidbody *spare = nullptr, *a = nullptr, *b = nullptr;
    // The units' objects, which outlive a destroyed body.
    GameObject *objectA = nullptr, *objectB = nullptr;
};

struct BodyChange {
    const char* name;
    std::function<void(BodyValues&)> apply;
    float ax, bx;  // where the two overlapping units end after the next step
};

const BodyChange kBodyChanges[] = {
    {"nothing", [](BodyValues&) {}, -0.2f, 0.8f},
    {"made kinematic", [](BodyValues& t) { t.a->isKinematic = true; }, 0, 1},
    {"kinematic and back",
     [](BodyValues& t) {
         t.a->isKinematic = true;
         t.Next();
         t.a->isKinematic = false;
     },
     -0.2f, 0.8f},
    {"heavier", [](BodyValues& t) { t.b->mass = 3; }, -0.3f, 0.7f},
    {"broken mass counts as one", [](BodyValues& t) { t.b->mass = 0; }, -0.2f, 0.8f},
    // Beside each other first (boxes meeting, circles not), so that the pushing apart leaves the
    // body that is then destroyed nothing from an earlier push.
    {"destroyed",
     [](BodyValues& t) {
         t.a->gameObject()->transform().SetPosition({0, 0, 0});
         t.b->gameObject()->transform().SetPosition({0.8f, 0, 0.8f});
         t.Next();
         Destroy(t.a);
     },
     0, 1},
    // Straight after a push: the doomed body stands still where it is, as a kinematic one would,
    // whatever it was pushed by before.
    {"destroyed right after a push", [](BodyValues& t) { Destroy(t.a); }, 0, 1},
    {"destroyed a step ago",
     [](BodyValues& t) {
         Destroy(t.a);
         t.Next();
     },
     0, 1},
    {"another body left",
     [](BodyValues& t) {
         Destroy(t.spare->gameObject());
         t.Next();
     },
     -0.2f, 0.8f},
    {"switched off and on with its object",
     [](BodyValues& t) {
         t.a->gameObject()->SetActive(false);
         t.Next();
         t.a->gameObject()->SetActive(true);
     },
     -0.2f, 0.8f},
    {"its object switched off", [](BodyValues& t) { t.a->gameObject()->SetActive(false); }, 0, 0.6f},
};

class BodyValueChanges : public BodyValues, public ::testing::WithParamInterface<BodyChange> {};

TEST_P(BodyValueChanges, AreSeenByTheNextPush) {
    GetParam().apply(*this);
    // Overlapping again, as they stood at the start.
    objectA->transform().SetPosition({0, 0, 0});
    objectB->transform().SetPosition({0.6f, 0, 0});
    Step();
    EXPECT_NEAR(objectA->transform().position().x, GetParam().ax, 1e-3f) << GetParam().name;
    EXPECT_NEAR(objectB->transform().position().x, GetParam().bx, 1e-3f) << GetParam().name;
}

std::string BodyChangeName(const ::testing::TestParamInfo<BodyChange>& which) {
    std::string name;
    for (const char* p = which.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Changes, BodyValueChanges, ::testing::ValuesIn(kBodyChanges), BodyChangeName);

}  // namespace
