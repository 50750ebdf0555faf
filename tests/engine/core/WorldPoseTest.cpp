// Turning to a point and placing by world pose, bit for bit against the same numbers composed
// afresh: what the game does every step must not drift from the plain formulas.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Core.h"

using namespace Engine;

namespace {

// Compares the raw bytes, so it is stricter than ==: 0 and -0 count as different, while a NaN
// matches a NaN of the same bits. T must have no padding, whose bytes would be arbitrary.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The look rotation spelt out with glm's own normalize, as the engine first wrote it.
Quat PlainLookRotation(Vec3 forward, Vec3 up) {
    // A direction shorter than 1e-6 gives the identity rotation, since normalizing it would divide
    // by almost nothing.
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // The cross product vanishes when forward lies along up, so another axis has to supply the
    // right vector. For forward (0, -1, 0) and up (0, 1, 0), alt is z and r becomes (1, 0, 0). The
    // 0.999 check keeps alt from being parallel to f as well.
    if (glm::length(r) < 1e-6f) {
        const Vec3 alt = std::fabs(f.z) < 0.999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        r = glm::cross(alt, f);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    // The columns are the images of x, y and z, so the rotation carries +z onto f.
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

TEST(LookRotationTest, GivesTheBitsOfThePlainFormulaForAnyDirection) {
    // Picked for the branches and the rounding: lengths around the 1e-6 cut, negative zeros,
    // directions along an up axis, and 1e30, whose square overflows a float.
    std::vector<Vec3> directions = {
        {0, 0, 1},      {0, 0, -1},   {1, 0, 0},       {0, 1, 0},     {0, -1, 0},       {0, 1e-7f, 0},
        {-0.f, 0, 1},   {0, -0.f, 2}, {1e-6f, 0, 0},   {3e-7f, 0, 0}, {1e6f, 2, -1e6f}, {0, 5, 1e-4f},
        {1e-3f, -4, 0}, {2, 0, -0.f}, {-1e-30f, 1, 0}, {1e30f, 1, 1},
    };
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    std::uniform_int_distribution<int> exponent(-8, 8);
    for (int i = 0; i < 20000; ++i) {
        // Even powers of two from 2^-16 to 2^16 change the length and leave the digits of each
        // component alone.
        const float scale = std::ldexp(1.0f, exponent(rng) * 2);
        Vec3 d(unit(rng), unit(rng), unit(rng));
        // When i divides by 35 both x and z become zero, which leaves a vector along y, parallel
        // to the first up.
        if (i % 5 == 0) d.x = 0;  // level with up, or straight along it
        if (i % 7 == 0) d.z = 0;
        directions.push_back(d * scale);
    }
    // The last up is deliberately not of unit length; r is normalized after the cross product, so
    // it need not be.
    const Vec3 ups[] = {{0, 1, 0}, {0, 0, 1}, {0.3f, 0.9f, -0.1f}};
    int differing = 0;
    for (const Vec3& up : ups)
        for (const Vec3& d : directions) {
            const Quat q = LookRotation(d, up);
            // The counter rises for each differing pair, but only the first three print their
            // direction, so a broken formula does not flood the log.
            if (!SameBits(q, PlainLookRotation(d, up)) && ++differing <= 3)
                ADD_FAILURE() << "direction " << d.x << ", " << d.y << ", " << d.z << " up " << up.x << ", "
                              << up.y << ", " << up.z;
        }
    EXPECT_EQ(differing, 0);
}

// The inverse world matrix and rotation, composed afresh from the locals.
Mat4 Composed(const Transform& t) {
    // Scale is applied first, then rotation, then translation. The grouping of the products
    // matters too, as floats multiplied in another order can round to other bits.
    const Mat4 m = glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                   glm::scale(Mat4(1.0f), t.localScale());
    return t.parent() ? Composed(*t.parent()) * m : m;
}
// Multiplies the rotations alone from the root down, so scales on the way have no part in it.
Quat ComposedRotation(const Transform& t) {
    return t.parent() ? ComposedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
Vec3 ComposedPosition(const Transform& t) {
    return t.parent() ? Vec3(Composed(*t.parent()) * Vec4(t.localPosition(), 1)) : t.localPosition();
}
Mat4 FreshWorldToLocal(const Transform& t) {
    const Mat4 m = Composed(t);
    // A scale of zero on one axis makes the determinant zero, and such a matrix has no inverse.
    if (std::fabs(glm::determinant(m)) > 1e-12f) return glm::inverse(m);
    // A zero scale: position and rotation only.
    return glm::mat4_cast(glm::inverse(ComposedRotation(t))) *
           glm::translate(Mat4(1.0f), -ComposedPosition(t));
}

class WorldPoseTest : public ::testing::Test {
protected:
    WorldScope scope;
};

// A child placed, turned and aimed by world values after each change of its parents ends with the
// local values the plain inverse of the parent's pose gives, read in either order.
TEST_F(WorldPoseTest, PlacingUnderAParentMatchesItsPoseInvertedAfresh) {
    GameObject* root = GameObject::Create("root");
    GameObject* other = GameObject::Create("other");
    Transform& r = root->transform();
    Transform& parent = GameObject::Create("parent", &r)->transform();
    Transform& child = GameObject::Create("child", &parent)->transform();
    parent.SetLocalPosition(Vec3(0.5f, 1.25f, -3));
    parent.SetLocalRotation(Euler(Vec3(10, 35, 0)));
    other->transform().SetPositionAndRotation(Vec3(4, 0, -2), Euler(Vec3(0, 80, 5)));
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The changes pile up: each step starts from the hierarchy the one before left behind, so
    // their order is part of the test.
    const Step steps[] = {
        {"nothing yet", [] {}},
        {"nothing again (from the kept inverse)", [] {}},
        {"parent moves", [&] { parent.SetLocalPosition(Vec3(2, 0, 1)); }},
        {"parent turns", [&] { parent.Rotate(Vec3(0, 15, 0)); }},
        {"root moves", [&] { r.SetPosition(Vec3(-1, 0.5f, 7)); }},
        {"root turns", [&] { r.SetRotation(Euler(Vec3(0, -50, 0))); }},
        {"root scales", [&] { r.SetLocalScale(Vec3(2, 1, 0.5f)); }},
        {"parent scales to nothing", [&] { parent.SetLocalScale(Vec3(0, 1, 1)); }},
        {"parent scales back", [&] { parent.SetLocalScale(Vec3(1, 1, 1)); }},
        {"parent goes under another", [&] { parent.SetParent(&other->transform()); }},
        {"the new parent turns", [&] { other->transform().Rotate(Vec3(20, 0, 0)); }},
        {"the old root moves (nothing to see)", [&] { r.Translate(Vec3(1, 1, 1)); }},
        {"parent comes back, local pose kept", [&] { parent.SetParent(&r, false); }},
        {"the root moves and turns", [&] { r.SetPositionAndRotation(Vec3(3, 0, 0), Euler(Vec3(5, 5, 5))); }},
    };
    int n = 0;
    for (const Step& step : steps) {
        step.change();
        // The point moves by 0.25 in x per step (1.5, 1.75, 2, ...), so the child is given a new
        // position each time instead of one it already holds.
        const Vec3 world(1.5f + 0.25f * static_cast<float>(n), -2, 0.75f);
        const Quat turn = Euler(Vec3(3.f * static_cast<float>(n), 40, 0));
        // The expected values come from local poses and parent links alone, so working them out
        // asks the transforms for no world value.
        const Mat4 inverse = FreshWorldToLocal(parent);
        const Quat inverseRotation = glm::inverse(ComposedRotation(parent));
        // Steps with an odd n read the position before the inverse matrix, the others ask for the
        // matrix straight away.
        if (n++ % 2) (void)parent.position();  // sometimes the parent is read first
        EXPECT_TRUE(SameBits(parent.worldToLocalMatrix(), inverse)) << step.what;
        EXPECT_TRUE(SameBits(parent.InverseTransformPoint(world), Vec3(inverse * Vec4(world, 1))))
            << step.what;
        EXPECT_TRUE(SameBits(parent.InverseTransformDirection(world), inverseRotation * world)) << step.what;
        child.SetPosition(world);
        EXPECT_TRUE(SameBits(child.localPosition(), Vec3(inverse * Vec4(world, 1)))) << step.what;
        child.SetRotation(turn);
        EXPECT_TRUE(SameBits(child.localRotation(), glm::normalize(inverseRotation * turn))) << step.what;
        const Vec3 target = world + Vec3(3, 0.5f, -4);
        child.LookAt(target);
        // Composed from what the child now holds instead of reusing world: under a parent with
        // zero scale in x the child cannot reach the point asked for, and elsewhere rounding may
        // shift the last bits.
        const Vec3 from = ComposedPosition(child);
        // The look rotation is in world space; the parent's inverse rotation on its left turns it
        // into the child's local one.
        EXPECT_TRUE(
            SameBits(child.localRotation(),
                     glm::normalize(inverseRotation * PlainLookRotation(target - from, Vec3(0, 1, 0)))))
            << step.what;
        EXPECT_TRUE(SameBits(child.position(), from)) << step.what;
    }
}

}  // namespace
