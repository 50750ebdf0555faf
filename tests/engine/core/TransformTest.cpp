/*
 * Checks the rotation convention, the conversion between local and world poses, parenting, sibling
 * order and the caching of world matrices. The early tests compare against poses worked out by
 * hand, within a tolerance. The last two look at the cache: one checks that setting an equal value
 * marks nothing as changed, the other changes a five-level chain step by step and compares each
 * result with a matrix composed from scratch. Those comparisons are exact, so a stale or
 * differently rounded matrix fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/base/Log.h"
#include "engine/core/Core.h"

using namespace Engine;

namespace {

// The tolerance is absolute and applies to each component. Angles in degrees are compared with a
// looser 1e-2, since going through a quaternion and back loses more precision.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Same rotation (q and -q are the same rotation).
void ExpectSameRotation(Quat a, Quat b) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations.
    // A tolerance of 1e-4 therefore accepts a difference of up to about 1.6 degrees.
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    WorldScope scope;
};

TEST_F(TransformTest, EulerConvention) {
    const float s40 = std::sin(40 * kDeg2Rad), c40 = std::cos(40 * kDeg2Rad);
    // A camera at (40, 0, 0) looks down at 40 degrees.
    ExpectNear(Euler(40, 0, 0) * Vec3(0, 0, 1), Vec3(0, -s40, c40));
    ExpectNear(Euler(0, 90, 0) * Vec3(0, 0, 1), Vec3(1, 0, 0));  // yaw right
    ExpectNear(Euler(0, 0, 90) * Vec3(1, 0, 0), Vec3(0, 1, 0));  // roll: right goes up
    // z first, then x, then y: roll about the original forward, then pitch, then yaw.
    const Quat composed = Euler(0, 30, 0) * Euler(20, 0, 0) * Euler(0, 0, 10);
    // In a quaternion product the right-hand factor is applied first, so the z rotation stands
    // last in the line above.
    ExpectSameRotation(Euler(20, 30, 10), composed);
}

TEST_F(TransformTest, EulerRoundTrips) {
    // Every pitch here is less than 90 degrees from level, 350 being 10 degrees up. A pitch beyond
    // that would come back in another form: (100, 0, 0) is the same rotation as (80, 180, 180).
    const Vec3 cases[] = {{40, 0, 0}, {10, 20, 30}, {350, 190, 5}, {0, 270, 0}, {80, 45, 300}};
    for (Vec3 e : cases) {
        ExpectNear(ToEuler(Euler(e)), e, 1e-2f);
    }
    // Straight down: yaw and roll cannot be told apart, but the rotation survives.
    const Quat down = Euler(90, 30, 20);
    ExpectSameRotation(Euler(ToEuler(down)), down);
    // Angles are read back as positive values, so -30 returns as 330.
    ExpectNear(ToEuler(Euler(-30, 0, 0)), Vec3(330, 0, 0), 1e-2f);
}

TEST_F(TransformTest, WorldAndLocalRoundTripUnderRotatedScaledParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    Transform& p = parent->transform();
    Transform& c = child->transform();
    p.SetPosition(Vec3(1, 2, 3));
    p.SetRotation(Euler(0, 90, 0));
    p.SetLocalScale(Vec3(2, 2, 2));
    c.SetLocalPosition(Vec3(0, 0, 1));
    // Local +z of a parent yawed right by 90 and scaled 2 is world +x * 2.
    ExpectNear(c.position(), Vec3(3, 2, 3));
    // Has to go back through the parent: the offset (4, -2, -4) from the parent, with the yaw
    // undone and halved for the scale, becomes the local position (2, -1, 2).
    c.SetPosition(Vec3(5, 0, -1));
    ExpectNear(c.position(), Vec3(5, 0, -1));
    ExpectNear(p.InverseTransformPoint(p.TransformPoint(Vec3(0.3f, -2, 7))), Vec3(0.3f, -2, 7));
    // A direction is only rotated and keeps its length, while a vector also takes the scale and
    // doubles. Neither takes the parent's position.
    ExpectNear(p.TransformDirection(Vec3(0, 0, 1)), Vec3(1, 0, 0));
    ExpectNear(p.TransformVector(Vec3(0, 0, 1)), Vec3(2, 0, 0));
    c.SetRotation(Euler(40, 0, 0));
    ExpectSameRotation(c.rotation(), Euler(40, 0, 0));
    // World rotation is parent times local, so the local part is the inverse of the parent's
    // rotation times the world rotation, in that order.
    ExpectSameRotation(c.localRotation(), glm::inverse(Euler(0, 90, 0)) * Euler(40, 0, 0));
    c.SetLocalScale(Vec3(1, 3, 1));
    ExpectNear(c.lossyScale(), Vec3(2, 6, 2));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition(Vec3(10, 0, 0));
    parent->transform().SetRotation(Euler(0, 180, 0));
    parent->transform().SetLocalScale(Vec3(2, 2, 2));
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition(Vec3(1, 1, 1));
    a->transform().SetRotation(Euler(0, 45, 0));
    // By default the world pose is kept and the local values are recomputed. Under a parent scaled
    // by 2 the local scale becomes 0.5, so that the product is 1 again.
    a->transform().SetParent(&parent->transform());
    ExpectNear(a->transform().position(), Vec3(1, 1, 1));
    ExpectSameRotation(a->transform().rotation(), Euler(0, 45, 0));
    ExpectNear(a->transform().lossyScale(), Vec3(1, 1, 1));
    ExpectNear(a->transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));

    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalPosition(Vec3(1, 0, 0));
    b->transform().SetParent(&parent->transform(), false);
    ExpectNear(b->transform().localPosition(), Vec3(1, 0, 0));
    // With the local pose kept, (1, 0, 0) is doubled by the scale, turned to (-2, 0, 0) by the 180
    // degree yaw and moved by 10, which gives 8.
    ExpectNear(b->transform().position(), Vec3(8, 0, 0));

    b->transform().SetParent(nullptr);
    ExpectNear(b->transform().position(), Vec3(8, 0, 0));
    EXPECT_EQ(b->scene(), parent->scene());
    // An unparented object stays in its scene and joins the end of the list of roots.
    EXPECT_EQ(parent->scene()->rootObjects().back(), b);
}

TEST_F(TransformTest, ParentingUnderOwnChildIsRefused) {
    LogCapture capture;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    // Accepting this would close a loop in the hierarchy, and a walk up the parents would never
    // end. The call is refused with a log message and both links stay as they were.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
    EXPECT_TRUE(capture.Contains("own child"));
}

TEST_F(TransformTest, LookAtPointsForwardAtTargetWithUpKeptUp) {
    GameObject* cam = GameObject::Create("cam");
    cam->transform().SetPosition(Vec3(0, 10, -10));
    cam->transform().LookAt(Vec3(0, 0, 0));
    ExpectNear(cam->transform().forward(), glm::normalize(Vec3(0, -10, 10)));
    // The target lies 10 below and 10 ahead, which makes a pitch of 45 degrees.
    ExpectNear(cam->transform().eulerAngles(), Vec3(45, 0, 0), 1e-2f);
    EXPECT_GT(cam->transform().up().y, 0);
    // A level right axis means the camera has no roll.
    EXPECT_NEAR(cam->transform().right().y, 0, 1e-5f);
    // Straight down still gives a usable rotation.
    cam->transform().LookAt(Vec3(0, -5, -10));
    // The target is straight below, so the view direction is parallel to world up and does not
    // settle the yaw. Only forward is checked for that reason.
    ExpectNear(cam->transform().forward(), Vec3(0, -1, 0));
}

TEST_F(TransformTest, SiblingOrderAndFind) {
    GameObject* root = GameObject::Create("root");
    Transform& r = root->transform();
    GameObject* a = GameObject::Create("a", &r);
    GameObject* b = GameObject::Create("b", &r);
    GameObject* c = GameObject::Create("c", &r);
    GameObject::Create("deep", &b->transform());
    // The order goes from a, b, c to c, a, b here, then to c, b, a when a moves last, and to b, c,
    // a when b is set to index 0.
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(r.GetChild(0), &c->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(r.GetChild(2), &a->transform());
    b->transform().SetSiblingIndex(0);
    EXPECT_EQ(r.GetChild(0), &b->transform());
    EXPECT_EQ(r.childCount(), 3);
    // An index past the last child gives null instead of an error.
    EXPECT_EQ(r.GetChild(3), nullptr);
    EXPECT_EQ(r.Find("b/deep")->gameObject()->name, "deep");
    EXPECT_EQ(r.Find("deep"), nullptr);  // direct children only
    EXPECT_EQ(r.Find("b/nothing"), nullptr);

    GameObject* other = GameObject::Create("other");
    other->transform().SetAsFirstSibling();
    // An object without a parent has the scene's other roots as its siblings, so the call reorders
    // the scene's root list.
    EXPECT_EQ(root->scene()->rootObjects().front(), other);
}

// Setting what a transform already holds leaves its change clock and its children's cached
// matrices alone; any real change, even a small one, still reaches them.
TEST_F(TransformTest, SettingTheSameValueChangesNothingAndAnyChangeReachesTheChildrensMatrices) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    Transform& p = parent->transform();
    Transform& c = child->transform();
    c.SetLocalPosition({0, 0, 1});
    struct Case {
        const char* what;
        std::function<void(bool)> set;  // one value or, with true, a slightly different one
    };
    // All the setters act on the same parent, one after another, so each case starts from whatever
    // the one before it left behind.
    const Case cases[] = {
        {"position", [&](bool other) { p.SetPosition(Vec3(1, 2, other ? 3.001f : 3)); }},
        {"local position", [&](bool other) { p.SetLocalPosition(Vec3(other ? 0.001f : 0, 1, 0)); }},
        {"rotation", [&](bool other) { p.SetRotation(Euler(Vec3(0, other ? 31 : 30, 0))); }},
        {"local rotation", [&](bool other) { p.SetLocalRotation(Euler(Vec3(other ? 11 : 10, 0, 0))); }},
        {"euler angles", [&](bool other) { p.SetLocalEulerAngles(Vec3(0, 0, other ? 90 : 40)); }},
        {"scale", [&](bool other) { p.SetLocalScale(Vec3(other ? 2 : 1.5f, 1, 1)); }},
    };
    for (const Case& k : cases) {
        // Puts the value in place first, so that the second call with false really is a repeat.
        k.set(false);
        // The child has to be read here. Without a cached matrix there would be nothing stale to
        // catch after the change below.
        const Mat4 before = c.localToWorldMatrix();  // now cached
        const uint64_t parentAt = p.changedAt(), childAt = c.changedAt();
        k.set(false);
        EXPECT_EQ(p.changedAt(), parentAt) << k.what;
        EXPECT_EQ(c.changedAt(), childAt) << k.what;
        EXPECT_EQ(c.localToWorldMatrix(), before) << k.what;
        k.set(true);
        EXPECT_GT(p.changedAt(), parentAt) << k.what;
        // The child's own clock stays put when its parent changes, so that clock alone cannot tell
        // whether its world matrix is current; the ancestors count too.
        EXPECT_EQ(c.changedAt(), childAt) << k.what << ": only the parent is marked";
        EXPECT_NE(c.localToWorldMatrix(), before) << k.what;
    }
    // A signed zero is another value: an angle read back from it can differ by half a turn.
    p.SetLocalPosition(Vec3(0, 0, 0));
    const uint64_t at = p.changedAt();
    // -0.f == 0.f is true in C++, so a plain comparison would take this for the same value and
    // skip the change.
    p.SetLocalPosition(Vec3(-0.f, 0, 0));
    EXPECT_GT(p.changedAt(), at);
}

// The world matrix composed afresh from the root down, the way a cache must reproduce it.
Mat4 Composed(const Transform& t) {
    // Scale is applied first, then rotation, then translation. The results are compared bit for
    // bit, so the order of the multiplications matters: another grouping can round differently.
    const Mat4 m = glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                   glm::scale(Mat4(1.0f), t.localScale());
    return t.parent() ? Composed(*t.parent()) * m : m;
}

TEST_F(TransformTest, CachedWorldPoseOfADeepChildMatchesOneComposedAfresh) {
    GameObject* root = GameObject::Create("root");
    GameObject* other = GameObject::Create("other");
    // Only the first entry is set here; the loop fills the others, each as a child of the one
    // before it.
    Transform* chain[5] = {&root->transform()};
    for (int i = 1; i < 5; ++i) {
        chain[i] = &GameObject::Create("node", chain[i - 1])->transform();
        chain[i]->SetLocalPosition(Vec3(0.3f * static_cast<float>(i), 1.1f, -0.7f));
        chain[i]->SetLocalRotation(Euler(Vec3(7.f * static_cast<float>(i), 33, 0)));
    }
    other->transform().SetPositionAndRotation(Vec3(5, 0, 2), Euler(Vec3(0, 71, 0)));
    Transform &grand = *chain[2], &parent = *chain[3], &deep = *chain[4];
    struct Step {
        const char* what;
        std::function<void()> change;
        Transform* read;    // read alone afterwards, so the others keep whatever they cached
        bool moves = true;  // the deep child's world position changes
    };
    // The steps build on each other: each one starts from the hierarchy and poses left by the
    // last, so reordering them changes what they test. Those that read an ancestor first check
    // that bringing it up to date does not hide the change from the deep child below it.
    const Step steps[] = {
        {"parent turns", [&] { parent.SetRotation(Euler(Vec3(0, 12, 0))); }, &deep},
        {"grand-parent moves", [&] { grand.SetPosition(Vec3(1, 2, 3)); }, &deep},
        {"root scales", [&] { chain[0]->SetLocalScale(Vec3(2, 0.5f, 1)); }, &deep},
        {"grand-parent moves, parent read first", [&] { grand.Translate(Vec3(0, 0, 1)); }, &parent},
        {"...then the deep child", [] {}, &deep, false},
        {"root turns, grand-parent read first", [&] { chain[0]->Rotate(Vec3(0, 40, 0)); }, &grand},
        {"...then the deep child", [] {}, &deep, false},
        {"parent goes under another, world pose kept", [&] { parent.SetParent(&other->transform()); }, &deep,
         false},
        {"the new parent turns", [&] { other->transform().Rotate(Vec3(10, 0, 0)); }, &deep},
        {"the old grand-parent moves", [&] { grand.Translate(Vec3(3, 0, 0)); }, &deep, false},
        {"parent comes back, local pose kept", [&] { parent.SetParent(&grand, false); }, &deep},
        {"parent to the root", [&] { parent.SetParent(nullptr); }, &deep, false},
        {"deep child under the root", [&] { deep.SetParent(chain[0]); }, &deep, false},
        {"root moves", [&] { chain[0]->SetLocalPosition(Vec3(-1, 0, 0)); }, &deep},
    };
    // Reads every level of the chain once, so the first step already has cached matrices to make
    // stale.
    for (const Transform* t : chain) (void)t->localToWorldMatrix();
    for (const Step& step : steps) {
        const Vec3 before = deep.position();
        step.change();
        EXPECT_EQ(step.read->localToWorldMatrix(), Composed(*step.read)) << step.what;
        // Nothing is asserted about the position when moves is false. A world pose kept through a
        // change of parent is turned into new local values and may differ in its last bits.
        if (step.moves) {
            EXPECT_NE(deep.position(), before) << step.what;
        }
    }
    // Covers the levels that no step read alone, such as chain[1], after all the changes have been
    // made.
    for (const Transform* t : chain) EXPECT_EQ(t->localToWorldMatrix(), Composed(*t));
    EXPECT_EQ(other->transform().localToWorldMatrix(), Composed(other->transform()));
}

}  // namespace
