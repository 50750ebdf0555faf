// A collider's world shape is kept from one step to the next: a collider that only moved is
// placed again from the basis and frame made before, and a shape asked for between steps reuses
// what the last sync kept. Whatever changes a collider, its transform or a parent, the shape
// must come out bit for bit as building it afresh from the world pose gives.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "engine/core/EulerAngles.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;
using PhysicsDetail::WorldShape;

namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Field by field: the struct's padding holds nothing.
bool SameShape(const WorldShape& a, const WorldShape& b) {
    return a.kind == b.kind && SameBits(a.center, b.center) && SameBits(a.axes, b.axes) &&
           SameBits(a.half, b.half) && SameBits(a.p0, b.p0) && SameBits(a.p1, b.p1) &&
           SameBits(a.radius, b.radius);
}

// The shape built afresh from the collider's values and its transform's world pose.
WorldShape Fresh(const Collider& c) {
    const PhysicsDetail::Pose pose = PhysicsDetail::WorldPose(c.transform());
    if (auto* k = dynamic_cast<const CapsuleCollider*>(&c))
        return PhysicsDetail::MakeCapsule(pose, k->center, k->radius, k->height, k->direction);
    if (auto* s = dynamic_cast<const SphereCollider*>(&c))
        return PhysicsDetail::MakeSphere(pose, s->center, s->radius);
    auto* b = dynamic_cast<const BoxCollider*>(&c);
    return PhysicsDetail::MakeBox(pose, b->center, b->size);
}

std::string Describe(const WorldShape& s) {
    char text[256];
    std::snprintf(text, sizeof text, "centre %a %a %a p0 %a %a %a radius %a half %a %a %a", s.center.x,
                  s.center.y, s.center.z, s.p0.x, s.p0.y, s.p0.z, s.radius, s.half.x, s.half.y, s.half.z);
    return text;
}

// Three colliders of each kind on chains of 0, 1 and 2 parents, on a moving body each, placed
// and turned so that their bases hold negative entries and their origins signed zeros.
class KeptShape : public PhysicsTests::PhysicsTest {
protected:
    void SetUp() override {
        top = Object("top", {3, 0, -2});
        top->transform().SetRotation(Euler({0, 200, 0}));
        mid = Object("mid", {-1, 0.5f, 4}, &top->transform());
        mid->transform().SetLocalRotation(Euler({10, -35, 0}));
        other = Object("other", {-7, 0, 1});
        other->transform().SetRotation(Euler({0, 90, 30}));
        const char* kinds[] = {"capsule", "sphere", "box"};
        for (int depth = 0; depth < 3; ++depth)
            for (const char* kind : kinds) {
                Transform* parent = depth == 0 ? nullptr : depth == 1 ? &top->transform() : &mid->transform();
                GameObject* go =
                    Object(std::string(kind) + std::to_string(depth), {-0.0f, 0.0f, 2.5f}, parent);
                go->transform().SetLocalRotation(Euler({0, 135, 0}));
                Collider* c = nullptr;
                if (kind == kinds[0]) {
                    auto* k = go->AddComponent<CapsuleCollider>();
                    k->center = {0, 1, 0};
                    c = k;
                } else if (kind == kinds[1]) {
                    c = go->AddComponent<SphereCollider>();
                } else {
                    auto* b = go->AddComponent<BoxCollider>();
                    b->size = {1, 2, 0.5f};
                    c = b;
                }
                go->AddComponent<Rigidbody>()->isKinematic = true;
                colliders.push_back(c);
            }
    }
    // Every collider's kept shape, asked for now and after a step, and its synced shape.
    void ExpectFresh(const std::string& when) {
        for (Collider* c : colliders)
            EXPECT_TRUE(SameShape(c->WorldShape(), Fresh(*c)))
                << when << ", " << c->gameObject()->name
                << " asked between steps: " << Describe(c->WorldShape()) << " against "
                << Describe(Fresh(*c));
        Step();
        for (Collider* c : colliders) {
            const WorldShape* synced = PhysicsWorld::Current().syncedShape(*c);
            ASSERT_NE(synced, nullptr) << c->gameObject()->name;
            EXPECT_TRUE(SameShape(*synced, Fresh(*c)))
                << when << ", " << c->gameObject()->name << " synced: " << Describe(*synced) << " against "
                << Describe(Fresh(*c));
            EXPECT_TRUE(SameShape(c->WorldShape(), Fresh(*c))) << when << ", " << c->gameObject()->name;
        }
    }

public:
    GameObject *top = nullptr, *mid = nullptr, *other = nullptr;
    std::vector<Collider*> colliders;
};

struct Change {
    const char* name;
    std::function<void(KeptShape&, Transform& own)> apply;
};

void SetValues(Collider& c, float grow) {
    if (auto* k = dynamic_cast<CapsuleCollider*>(&c)) {
        k->radius *= grow;
        k->height += 0.25f;
        k->direction = 2;
    } else if (auto* s = dynamic_cast<SphereCollider*>(&c)) {
        s->radius *= grow;
        s->center.x -= 0.5f;
    } else if (auto* b = dynamic_cast<BoxCollider*>(&c)) {
        b->size.z *= grow;
        b->center.y = -0.0f;
    }
}

const Change kChanges[] = {
    {"nothing", [](KeptShape&, Transform&) {}},
    {"moved",
     [](KeptShape&, Transform& t) { t.SetLocalPosition(t.localPosition() + Vec3(0.37f, 0, -1.1f)); }},
    {"moved onto signed zeros",
     [](KeptShape&, Transform& t) {
         t.SetLocalPosition({-0.0f, -0.0f, 0.0f});
     }},
    {"turned",
     [](KeptShape&, Transform& t) {
         t.SetLocalRotation(Euler({0, -71, 0}) * t.localRotation());
     }},
    {"turned and moved",
     [](KeptShape&, Transform& t) {
         t.SetLocalRotation(Euler({5, 12, 0}) * t.localRotation());
         t.SetLocalPosition(t.localPosition() + Vec3(1, 0, 0));
     }},
    {"scaled",
     [](KeptShape&, Transform& t) {
         t.SetLocalScale({1.5f, 0.5f, 2});
     }},
    {"parent moved",
     [](KeptShape& k, Transform&) {
         k.top->transform().SetPosition({-4, 1, 9});
     }},
    {"parent turned",
     [](KeptShape& k, Transform&) {
         k.top->transform().SetRotation(Euler({0, 17, 0}));
     }},
    {"middle parent scaled", [](KeptShape& k, Transform&) { k.mid->transform().SetLocalScale(Vec3(0.75f)); }},
    {"put under another parent",
     [](KeptShape& k, Transform& t) { t.SetParent(&k.other->transform(), false); }},
    {"put at the root", [](KeptShape&, Transform& t) { t.SetParent(nullptr, false); }},
    {"own values changed",
     [](KeptShape&, Transform& t) { SetValues(*t.gameObject()->GetComponent<Collider>(), 1.5f); }},
    {"values changed and moved",
     [](KeptShape&, Transform& t) {
         SetValues(*t.gameObject()->GetComponent<Collider>(), 0.5f);
         t.SetLocalPosition(t.localPosition() + Vec3(0, 0, 3));
     }},
};

class KeptShapeChanges : public KeptShape, public ::testing::WithParamInterface<Change> {};

TEST_P(KeptShapeChanges, ComesOutAsBuiltAfresh) {
    ExpectFresh("at the start");
    for (Collider* c : colliders) GetParam().apply(*this, c->transform());
    ExpectFresh(GetParam().name);
    // And again, moving on from what the change left (a second move after a turn keeps the basis).
    for (Collider* c : colliders)
        c->transform().SetLocalPosition(c->transform().localPosition() + Vec3(0.5f, 0, 0));
    ExpectFresh(std::string(GetParam().name) + ", then moved");
}

std::string ChangeName(const ::testing::TestParamInfo<Change>& which) {
    std::string name;
    for (const char* p = which.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptShapeChanges, ::testing::ValuesIn(kChanges), ChangeName);

TEST_F(KeptShape, AnInactiveColliderStillAnswersWithItsShapeAndTheSyncSkipsIt) {
    Collider* c = colliders[1];
    Step();
    c->gameObject()->SetActive(false);
    c->transform().SetLocalPosition({2, 0, 2});
    Step();
    EXPECT_EQ(PhysicsWorld::Current().syncedShape(*c), nullptr);
    EXPECT_TRUE(SameShape(c->WorldShape(), Fresh(*c)));
}

}  // namespace
