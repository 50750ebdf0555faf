/*
 * Drives ObjectPool through callbacks that count their calls and mark the item, so a test can read
 * from the fixture what the pool did. Items are made by the fixture's create callback and stay
 * owned by its vector, while the pool holds plain pointers. An item the pool has destroyed can
 * therefore still be inspected afterwards. The callbacks capture the fixture's address, so the
 * fixture must outlive the pool made from it and must not move.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/pool/ObjectPool.h"

using namespace Engine;

namespace {

struct Item {
    int id;
    bool active = false;
    bool destroyed = false;
};

struct Fixture {
    std::vector<std::unique_ptr<Item>> made;
    int gets = 0, releases = 0, destroys = 0;
    ObjectPool<Item*> Make(int capacity, int maxSize) {
        return ObjectPool<Item*>(
            [this] {
                made.push_back(std::make_unique<Item>(Item{static_cast<int>(made.size())}));
                return made.back().get();
            },
            [this](Item*& i) { ++gets, i->active = true; },
            [this](Item*& i) { ++releases, i->active = false; },
            [this](Item*& i) { ++destroys, i->destroyed = true; }, true, capacity, maxSize);
    }
};

TEST(ObjectPoolTest, ReusesReleasedItemsBeforeCreating) {
    Fixture f;
    auto pool = f.Make(200, 100000);
    Item* a = pool.Get();
    Item* b = pool.Get();
    EXPECT_EQ(f.made.size(), 2u);
    EXPECT_TRUE(a->active);
    pool.Release(a);
    EXPECT_FALSE(a->active);
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(f.made.size(), 2u);
    EXPECT_EQ(f.gets, 3);
    pool.Release(b);
    EXPECT_EQ(pool.countAll(), 2);
}

TEST(ObjectPoolTest, OverTheMaximumReleasedItemsAreDestroyed) {
    Fixture f;
    auto pool = f.Make(1, 2);
    // Three are out at once but only two may wait. The first two releases fill the pool and the
    // third item goes to the destroy callback; Clear then destroys the two waiting, which makes 1
    // + 2 = 3.
    Item* items[3] = {pool.Get(), pool.Get(), pool.Get()};
    for (Item* i : items) pool.Release(i);
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_EQ(f.destroys, 1);
    EXPECT_TRUE(items[2]->destroyed);
    EXPECT_EQ(pool.countAll(), 2);
    pool.Clear();
    EXPECT_EQ(f.destroys, 3);
    EXPECT_EQ(pool.countAll(), 0);
}

TEST(ObjectPoolTest, ReleasingTwiceIsRefused) {
    LogCapture capture;
    Fixture f;
    auto pool = f.Make(10, 10);
    Item* a = pool.Get();
    pool.Release(a);
    pool.Release(a);
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(f.releases, 1);
    EXPECT_TRUE(capture.Contains("already in the pool"));
    // Had the second release been stored as well, both of these calls would return the same item
    // to two users.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_NE(pool.Get(), a);  // handed out once only
}

TEST(ObjectPoolTest, ItemNeverReleasedIsSimplyReplaced) {
    // A bullet deactivated by a hit without going back: the pool makes a new one when short.
    Fixture f;
    auto pool = f.Make(10, 10);
    Item* lost = pool.Get();
    Item* next = pool.Get();
    EXPECT_NE(lost, next);
    EXPECT_EQ(pool.countActive(), 2);
}

}  // namespace
