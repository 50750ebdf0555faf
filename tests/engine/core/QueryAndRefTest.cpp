/*
 * Checks component lookup by type up and down a hierarchy, and the Ref handles that follow an
 * object's life. The lookup test hangs a and b under root and a leaf under a, runs its queries,
 * then switches a off and repeats them to see which results drop out. The Ref test declares its
 * handles outside the block that owns the world, so they can still be read once the object, and
 * later the world itself, has gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"

using namespace Engine;

namespace {

struct Base : Behaviour {};
struct Derived : Base {};
struct Other : Behaviour {};

TEST(ComponentQueries, InChildrenAndInParentRespectActivity) {
    WorldScope scope;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &a->transform());
    auto* da = a->AddComponent<Derived>();
    auto* bb = b->AddComponent<Base>();
    auto* top = root->AddComponent<Other>();

    EXPECT_EQ(root->GetComponentInChildren<Base>(), da);  // depth first, sibling order
    EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{da, bb}));
    EXPECT_EQ(a->GetComponent<Base>(), da);
    EXPECT_EQ(a->GetComponent<Other>(), nullptr);
    EXPECT_EQ(leaf->GetComponentInParent<Other>(), top);
    EXPECT_EQ(leaf->GetComponentInParent<Base>(), da);

    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Base>(), bb);
    EXPECT_EQ(root->GetComponentInChildren<Base>(true), da);
    EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 1u);
    // The one Base above leaf sits on a, which is now inactive, so the upward search finds nothing
    // unless it is told to include inactive objects.
    EXPECT_EQ(leaf->GetComponentInParent<Base>(), nullptr);
    EXPECT_EQ(leaf->GetComponentInParent<Base>(true), da);
    // root's Transform is not in the list, so it does not count as a Behaviour.
    EXPECT_EQ(root->GetComponents<Behaviour>(), (std::vector<Behaviour*>{top}));
    EXPECT_EQ(da->GetComponent<Transform>(), &a->transform());
}

TEST(RefTest, ReadsNullOnceDestroyedAndNeverDangles) {
    Ref<Derived> kept;
    Ref<Base> asBase;
    {
        WorldScope scope;
        GameObject* go = GameObject::Create("a");
        Derived* d = go->AddComponent<Derived>();
        kept = d;
        asBase = kept;
        Ref<Derived> same = d;
        EXPECT_TRUE(kept == same);
        EXPECT_TRUE(asBase == kept);
        EXPECT_TRUE(kept == d);
        EXPECT_FALSE(kept == nullptr);
        EXPECT_EQ(kept->gameObject(), go);
        EXPECT_FALSE(Ref<Base>() == kept);
        DestroyImmediate(go);
        EXPECT_FALSE(kept);
        EXPECT_EQ(kept.get(), nullptr);
        EXPECT_TRUE(kept == nullptr);
        EXPECT_TRUE(kept == Ref<Derived>());  // a destroyed object compares equal to null
        GameObject* again = GameObject::Create("b");
        kept = again->AddComponent<Derived>();
        EXPECT_TRUE(kept);
    }
    // Its world is gone: the handle reads null rather than pointing at freed memory.
    EXPECT_FALSE(kept);
    // asBase was never pointed at the second object, so it has read null since the first one was
    // destroyed.
    EXPECT_FALSE(asBase);
}

}  // namespace
