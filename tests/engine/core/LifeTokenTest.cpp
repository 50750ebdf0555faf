/*
 * Checks that a Ref reads its object while that object lives and null from then on, even when the
 * memory or the slot is used again. The first test runs a table of small scenarios, each returning
 * a handle with the answer it must give. The other two drive LifeSlots directly: Issue hands out a
 * token of slot and generation, Release ends it, and Alive compares a token with the slot's
 * present state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Core.h"

using namespace Engine;

namespace {

struct Probe : Behaviour {};
// An Object that needs no GameObject or world, so a case can build it on the stack or in a raw
// buffer and choose exactly when it dies.
struct Plain : Object {
    int value = 0;
};

static_assert(std::is_trivially_copyable_v<Ref<Probe>>, "a handle is a plain value");

// What a case leaves behind: a handle, whether it must read alive, and the object it must read as.
struct Outcome {
    Ref<Object> ref;
    bool alive;
    // Left null in the cases that expect a dead handle, where there is no object to compare with.
    const Object* object = nullptr;
};

struct Case {
    std::string name;
    std::function<Outcome()> run;
};

// A buffer that outlives the cases, so an object can be made again at the very same address.
alignas(Plain) unsigned char g_room[sizeof(Plain)];

TEST(LifeTokenTest, HandlesReadTheObjectWhileItLivesAndNullAfter) {
    WorldScope outer;  // where the cases' live objects stay until they are checked
    const std::vector<Case> cases = {
        {"alive while it exists",
         [] {
             Probe* p = GameObject::Create("a")->AddComponent<Probe>();
             return Outcome{Ref<Object>(p), true, p};
         }},
        {"null once destroyed",
         [] {
             WorldScope scope;
             GameObject* go = GameObject::Create("a");
             Ref<Object> r(go->AddComponent<Probe>());
             DestroyImmediate(go);
             return Outcome{r, false};
         }},
        {"alive while only marked for destruction",
         [] {
             GameObject* go = GameObject::Create("a");
             Probe* p = go->AddComponent<Probe>();
             // The outer world is not ticked before the check, so the object stays marked and its
             // handle must still read it.
             Destroy(go);
             return Outcome{Ref<Object>(p), true, p};
         }},
        {"null once marked and the frame ends",
         [] {
             WorldScope scope;
             GameObject* go = GameObject::Create("a");
             Ref<Object> r(go->AddComponent<Probe>());
             Destroy(go);
             scope.world().Tick(0.01f);
             return Outcome{r, false};
         }},
        {"null after its world is gone",
         [] {
             // Declared outside the inner scope so that the handle outlives the world and can be
             // read after it.
             Ref<Object> r;
             {
                 WorldScope scope;
                 r = GameObject::Create("a")->AddComponent<Probe>();
             }
             return Outcome{r, false};
         }},
        {"a copy lives on when the original goes",
         [] {
             GameObject* original = GameObject::Create("a");
             Probe* p = original->AddComponent<Probe>();
             Probe* copy = Instantiate(*p);
             // The clone must be issued a token of its own. With a shared one, destroying the
             // original would make handles to the copy read null.
             EXPECT_NE(copy->lifeToken(), p->lifeToken());
             DestroyImmediate(original);
             return Outcome{Ref<Object>(copy), true, copy};
         }},
        {"the original lives on when a copy goes",
         [] {
             Probe* p = GameObject::Create("a")->AddComponent<Probe>();
             DestroyImmediate(Instantiate(*p)->gameObject());
             return Outcome{Ref<Object>(p), true, p};
         }},
        {"a plain copy of an object has its own life",
         [] {
             Plain a;
             Ref<Object> r;
             {
                 // The copy constructor must leave the life token out. When this block ends the
                 // copy dies and r goes null, while a lives on with its own token.
                 Plain copy(a);
                 r = &copy;
                 EXPECT_NE(copy.lifeToken(), a.lifeToken());
             }
             EXPECT_TRUE(Ref<Object>(&a));
             return Outcome{r, false};
         }},
        {"a slot used again at the same address does not revive the old handle",
         [] {
             auto* first = new (g_room) Plain();
             Ref<Object> old(first);
             // Kept by value, because the object cannot be asked for its token after its
             // destructor has run.
             const LifeToken was = first->lifeToken();
             // Placement new leaves the destructor to the caller. Running it frees the slot, and
             // the next Plain takes that slot again because the last one freed is handed out
             // first.
             first->~Plain();
             auto* second = new (g_room) Plain();
             // The fixture hits the case: same address and same slot, only the generation differs.
             EXPECT_EQ(static_cast<Object*>(second), static_cast<Object*>(first));
             EXPECT_EQ(second->lifeToken().slot(), was.slot());
             EXPECT_NE(second->lifeToken().generation(), was.generation());
             EXPECT_EQ(Ref<Object>(second).get(), second);
             // Ended by hand like the first, since the buffer is static and would otherwise keep a
             // live object after the case.
             second->~Plain();
             return Outcome{old, false};
         }},
        {"a handle of a destroyed object made into a base handle stays null",
         [] {
             WorldScope scope;
             GameObject* go = GameObject::Create("a");
             Ref<Probe> derived = go->AddComponent<Probe>();
             DestroyImmediate(go);
             // The conversion happens after the object has died, so it must carry the old token
             // over. Reading a token from the object, or taking the slot's present generation,
             // would let the next Probe bring this handle back to life.
             Ref<Behaviour> asBase = derived;
             GameObject::Create("b")->AddComponent<Probe>();  // takes the freed slot back
             return Outcome{Ref<Object>(asBase), false};
         }},
        {"a base handle follows its object to the end",
         [] {
             WorldScope scope;
             GameObject* go = GameObject::Create("a");
             Ref<Behaviour> asBase = Ref<Probe>(go->AddComponent<Probe>());
             DestroyImmediate(go);
             return Outcome{Ref<Object>(asBase), false};
         }},
        {"an empty handle is null",
         [] {
             return Outcome{Ref<Object>(), false};
         }},
    };
    for (const Case& c : cases) {
        const Outcome out = c.run();
        // The three ways to question a handle, as a bool, through get() and against nullptr, must
        // agree in each case.
        EXPECT_EQ(static_cast<bool>(out.ref), out.alive) << c.name;
        EXPECT_EQ(out.ref.get(), out.alive ? out.object : nullptr) << c.name;
        EXPECT_EQ(out.ref == nullptr, !out.alive) << c.name;
    }
}

TEST(LifeTokenTest, TheTableHandsOutFreedSlotsWithANewGenerationAndRetiresWornOnes) {
    // The low limit lets the test wear a slot out in two rounds: it is issued as a, issued once
    // more as again, and then retired.
    auto table = std::make_unique<LifeSlots>(/*lastGeneration=*/2);
    LifeSlots& slots = *table;
    const LifeToken a = slots.Issue();
    const LifeToken b = slots.Issue();
    EXPECT_NE(a.slot(), b.slot());
    EXPECT_NE(a.slot(), 0u) << "slot 0 belongs to the empty token";
    EXPECT_TRUE(slots.Alive(a));
    EXPECT_TRUE(slots.Alive(LifeToken()));

    // Release takes a bare slot number, so it ends whichever token holds that slot now.
    slots.Release(a.slot());
    EXPECT_FALSE(slots.Alive(a));
    EXPECT_TRUE(slots.Alive(b));
    const LifeToken again = slots.Issue();
    EXPECT_EQ(again.slot(), a.slot()) << "the last one freed comes back first";
    EXPECT_EQ(again.generation(), a.generation() + 1);
    EXPECT_TRUE(slots.Alive(again));
    EXPECT_FALSE(slots.Alive(a));

    // Its generation reaches the last one: the slot is not handed out again, so no generation can
    // wrap round to an old token's.
    slots.Release(again.slot());
    EXPECT_FALSE(slots.Alive(again));
    const LifeToken fresh = slots.Issue();
    EXPECT_NE(fresh.slot(), a.slot());
    EXPECT_NE(fresh.slot(), b.slot());
    EXPECT_FALSE(slots.Alive(a));
    EXPECT_FALSE(slots.Alive(again));
    EXPECT_TRUE(slots.Alive(LifeToken())) << "the empty token never dies";
    // Releasing slot 0 must change nothing, or every empty token would read dead from then on.
    slots.Release(0);
    EXPECT_TRUE(slots.Alive(LifeToken()));
}

TEST(LifeTokenTest, ATableGrowsPastAChunkAndKeepsEveryTokenApart) {
    static LifeSlots slots;  // a big table (a few MB): kept off the stack
    std::vector<LifeToken> tokens;
    const uint32_t n = LifeSlots::kChunkSize + 10;
    for (uint32_t i = 0; i < n; ++i) tokens.push_back(slots.Issue());
    // Releases the tokens at even indices, which leaves dead and live slots side by side on both
    // sides of the chunk boundary.
    for (uint32_t i = 0; i < n; i += 2) slots.Release(tokens[i].slot());
    // An assertion rather than an expectation, so a broken table stops at the first wrong token
    // instead of reporting thousands.
    for (uint32_t i = 0; i < n; ++i) ASSERT_EQ(slots.Alive(tokens[i]), i % 2 == 1) << i;
    EXPECT_EQ(tokens.back().slot(), n) << "slots counted from 1 across the chunk boundary";
}

}  // namespace
