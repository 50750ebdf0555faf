// QueryAfter is Query with the ranked entries at or before the asker and the entries whose boxes
// miss the asker's left out: it must hand out exactly what Query hands out once those are
// dropped, in the same order, with every kind of entry (plain, ranked, large) and with many cells
// sharing a hash slot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/physics/SpatialGrid.h"

using namespace Engine;
using Engine::PhysicsDetail::Aabb;
using Engine::PhysicsDetail::SpatialGrid;

namespace {

struct Entry {
    Aabb box;
    bool ranked;
};

std::vector<Entry> RandomEntries(std::mt19937& rng, int count, float field, float plainShare) {
    std::uniform_real_distribution<float> at(-field, field), size(0.05f, 3.0f), share(0, 1);
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
        const Vec3 c(at(rng), at(rng) * 0.1f, at(rng));
        // Now and then one too big for the cells, which goes to the large list.
        const float s = share(rng) < 0.02f ? field : size(rng);
        const Vec3 half(s * 0.5f, 0.9f, size(rng) * 0.5f);
        entries.push_back(Entry{Aabb{c - half, c + half}, share(rng) >= plainShare});
    }
    return entries;
}

std::vector<int> Asked(SpatialGrid& grid, const Aabb& box, int after, bool split) {
    std::vector<int> seen;
    if (split)
        grid.QueryAfter(box, after, [&](int j) { seen.push_back(j); });
    else
        grid.Query(box, [&](int j) { seen.push_back(j); });
    return seen;
}

TEST(SpatialGridTest, QueryAfterIsQueryWithoutRankedEntriesUpToTheAskerOrBoxesThatMiss) {
    struct Case {
        int count;
        float field;       // entries lie in [-field, field] on x and z
        float plainShare;  // share of entries that are not ranked
        float cellSize;
        size_t expected;  // sizes the hash: fewer slots than cells makes cells share slots
    };
    const Case cases[] = {
        {400, 20, 0.0f, 2, 400},    // every entry ranked, as a crowd of bodies
        {400, 20, 0.3f, 2, 400},    // plain entries among them
        {300, 40, 0.5f, 1, 8},      // tiny hash: many cells per slot
        {200, 5, 1.0f, 2, 200},     // nothing ranked
        {500, 60, 0.2f, 0.5f, 64},  // boxes over many cells, some past the large limit
    };
    std::mt19937 rng(99);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " entries, plain share " << c.plainShare);
        const std::vector<Entry> entries = RandomEntries(rng, c.count, c.field, c.plainShare);
        SpatialGrid grid;
        grid.Clear(c.cellSize, c.expected);
        for (size_t i = 0; i < entries.size(); ++i)
            grid.Insert(static_cast<int>(i), entries[i].box, entries[i].ranked);
        size_t compared = 0, dropped = 0;
        for (int after = -1; after < c.count; after += 3) {
            // The askers' own boxes, and a box over the whole field.
            const Aabb whole{Vec3(-c.field * 2), Vec3(c.field * 2)};
            const Aabb box = after >= 0 && after % 2 == 0 ? entries[static_cast<size_t>(after)].box : whole;
            const std::vector<int> all = Asked(grid, box, after, false);
            std::vector<int> expected;
            for (int j : all) {
                const Entry& e = entries[static_cast<size_t>(j)];
                if ((!e.ranked || j > after) && e.box.Overlaps(box))
                    expected.push_back(j);
                else
                    ++dropped;
            }
            ASSERT_EQ(Asked(grid, box, after, true), expected) << "asker " << after;
            // Asked both ways round, so one kind of query does not disturb the other.
            ASSERT_EQ(Asked(grid, box, after, false), all) << "asker " << after;
            compared += expected.size();
        }
        EXPECT_GT(compared, 0u);
        if (c.plainShare < 1) {
            EXPECT_GT(dropped, 0u);
        }
    }
}

// The cell of a coordinate is floor(v / cell) held to +-1e9, whatever the coordinate: edges,
// signed zeros, the far edge of the range, broken values and random bit patterns.
TEST(SpatialGridTest, ACoordinatesCellIsItsQuotientRoundedDownHeldInRange) {
    auto reference = [](float v, float inv) {
        const float c = std::floor(v * inv);
        if (!(c > -1.0e9f)) return -1000000000;
        if (!(c < 1.0e9f)) return 1000000000;
        return static_cast<int>(c);
    };
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> values = {0.f,
                                 -0.f,
                                 1.f,
                                 -1.f,
                                 0.5f,
                                 -0.5f,
                                 2.f,
                                 -2.f,
                                 1.9999999f,
                                 -1.9999999f,
                                 4.f,
                                 -4.f,
                                 1e-45f,
                                 -1e-45f,
                                 1e-38f,
                                 -1e-38f,
                                 16777216.f,
                                 -16777216.f,
                                 16777215.f,
                                 -16777217.f,
                                 2e9f,
                                 -2e9f,
                                 1e9f,
                                 -1e9f,
                                 999999936.f,
                                 -999999936.f,
                                 3e38f,
                                 -3e38f,
                                 inf,
                                 -inf,
                                 std::numeric_limits<float>::quiet_NaN()};
    std::mt19937 rng(3);
    for (int k = 0; k < 200000; ++k) {
        const uint32_t bits = static_cast<uint32_t>(rng());
        float v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
        values.push_back(std::uniform_real_distribution<float>(-3000, 3000)(rng));
    }
    for (float cell : {2.f, 0.5f, 1.f, 3.f, 1e-3f, 1e6f}) {
        SpatialGrid grid;
        grid.Clear(cell, 1);
        const float inv = 1.0f / grid.cellSize();
        for (float v : values) {
            const SpatialGrid::CellSpan span = grid.SpanOf(Aabb{Vec3(v, 0, -v), Vec3(v, 0, -v)});
            ASSERT_EQ(span.x0, reference(v, inv)) << v << " over cells of " << cell;
            ASSERT_EQ(span.z0, reference(-v, inv)) << -v << " over cells of " << cell;
        }
    }
}

}  // namespace
