// The pair finder must hand every ranked entry exactly what the grid's QueryAfter hands it, in
// the same order: the pair list's order decides the order of the pushes and of the trigger
// events. Checked over random layouts with every kind of awkward entry: too big for the cells,
// broken coordinates, boxes on cell edges, boxes turned inside out, many cells sharing a slot.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/physics/PairFinder.h"
#include "engine/physics/SpatialGrid.h"

using namespace Engine;
using Engine::PhysicsDetail::Aabb;
using Engine::PhysicsDetail::PairFinder;
using Engine::PhysicsDetail::SpatialGrid;

namespace {

struct Layout {
    int count;
    float field;      // centres lie in [-field, field] on x and z
    float cellSize;   // the grid's
    size_t expected;  // sizes the hash: fewer slots than cells makes cells share slots
    float odd;        // share of awkward entries
};

Aabb Box(Vec3 c, Vec3 half) {
    return Aabb{c - half, c + half};
}

std::vector<Aabb> RandomBoxes(std::mt19937& rng, const Layout& l) {
    std::uniform_real_distribution<float> at(-l.field, l.field), size(0.05f, 1.4f), unit(0, 1);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Aabb> boxes;
    for (int i = 0; i < l.count; ++i) {
        Vec3 c(at(rng), at(rng) * 0.05f, at(rng));
        const Vec3 half(size(rng) * 0.5f, 0.9f, size(rng) * 0.5f);
        if (unit(rng) >= l.odd) {
            // Now and then on a cell edge, or right on top of another entry.
            if (unit(rng) < 0.2f) c.x = std::round(c.x / l.cellSize) * l.cellSize + half.x;
            if (unit(rng) < 0.2f) c.z = std::round(c.z / l.cellSize) * l.cellSize - half.z;
            if (unit(rng) < 0.05f && !boxes.empty()) {
                boxes.push_back(boxes[boxes.size() / 2]);
                continue;
            }
            boxes.push_back(Box(c, half));
            continue;
        }
        switch (static_cast<int>(unit(rng) * 8)) {
            case 0:
                boxes.push_back(Box(c, Vec3(l.field, 1, 0.3f)));
                break;  // over many cells
            case 1:
                boxes.push_back(Box(c, Vec3(l.cellSize * 1.5f, 1, 0.4f)));
                break;  // wider than a cell
            case 2:
                boxes.push_back(Aabb{Vec3(nan, 0, c.z), Vec3(nan, 1, c.z + 1)});
                break;
            case 3:
                boxes.push_back(Aabb{Vec3(c.x, -inf, c.z), Vec3(c.x + 0.5f, inf, c.z + 0.5f)});
                break;
            case 4:
                boxes.push_back(Aabb{Vec3(-inf), Vec3(inf)});
                break;
            case 5:
                boxes.push_back(Aabb{c + half, c - half});
                break;  // turned inside out
            case 6:
                boxes.push_back(Box(c * 1.0e8f, half));
                break;  // far away
            default:
                boxes.push_back(Box(c, Vec3(0)));
                break;  // a point
        }
    }
    return boxes;
}

std::vector<int> FromGrid(SpatialGrid& grid, int asker) {
    std::vector<int> seen;
    grid.QueryAfter(grid.box(asker), asker, [&](int j) { seen.push_back(j); });
    return seen;
}

std::vector<int> FromFinder(const PairFinder& finder, int asker) {
    std::vector<int> seen;
    finder.Found(asker, [&](int j) { seen.push_back(j); });
    return seen;
}

TEST(PairFinderTest, HandsEveryRankedEntryWhatTheGridHandsItInTheGridsOrder) {
    const Layout layouts[] = {
        {600, 15, 2, 600, 0.0f},     // a crowd, as a battle's
        {600, 15, 2, 600, 0.04f},    // with a few awkward entries among them
        {400, 40, 1, 8, 0.02f},      // tiny hash: many cells share a slot
        {300, 4, 0.5f, 300, 0.03f},  // boxes over many small cells
        {200, 1000, 2, 200, 0.0f},   // sparse: wider dense cells
        {50, 3, 2, 64, 0.3f},        // mostly awkward
    };
    std::mt19937 rng(7);
    for (const Layout& l : layouts) {
        SCOPED_TRACE(testing::Message()
                     << l.count << " entries over " << l.field << ", awkward share " << l.odd);
        for (int round = 0; round < 4; ++round) {
            const std::vector<Aabb> boxes = RandomBoxes(rng, l);
            std::uniform_real_distribution<float> unit(0, 1);
            SpatialGrid grid;
            grid.Clear(l.cellSize, l.expected);
            // Gaps in the indices, as the physics leaves for colliders that are gone.
            std::vector<int> indices;
            for (size_t i = 0; i < boxes.size(); ++i)
                if (unit(rng) > 0.05f) {
                    grid.Insert(static_cast<int>(i), boxes[i], unit(rng) > 0.25f);
                    indices.push_back(static_cast<int>(i));
                }
            // Read with vectors where the processor has them, and plainly as other builds do.
            for (bool vectors : {true, false}) {
                SCOPED_TRACE(vectors ? "vectors" : "plain");
                PairFinder finder;
                finder.UseVectors(vectors);
                if (!finder.Run(grid)) {
                    // Only a layout where many entries do not fit the dense cells goes to the grid.
                    EXPECT_GT(l.odd, 0.2f);
                    continue;
                }
                size_t handed = 0, askers = 0;
                for (const SpatialGrid::Entry& e : grid.entries()) {
                    ASSERT_EQ(finder.Answered(e.index), e.ranked) << "entry " << e.index;
                    if (!e.ranked) continue;
                    const std::vector<int> expected = FromGrid(grid, e.index);
                    ASSERT_EQ(FromFinder(finder, e.index), expected) << "asker " << e.index;
                    handed += expected.size();
                    ++askers;
                }
                EXPECT_GT(askers, 0u);
                EXPECT_GT(handed, 0u);
            }
        }
    }
}

TEST(PairFinderTest, ManyEntriesFarWiderThanTheRestAreLeftToTheGrid) {
    SpatialGrid grid;
    grid.Clear(2, 400);
    for (int i = 0; i < 400; ++i) {
        // One in five is a thousand times as wide as the others: too many to read on every query.
        const float w = i % 5 ? 0.01f : 5.0f;
        grid.Insert(
            i, Box(Vec3(static_cast<float>(i % 20) * 3, 0, static_cast<float>(i / 20) * 3), Vec3(w, 1, w)),
            true);
    }
    PairFinder finder;
    EXPECT_FALSE(finder.Run(grid));
}

TEST(PairFinderTest, AGridWithNothingInItAsksNothing) {
    SpatialGrid grid;
    grid.Clear(2, 0);
    PairFinder finder;
    EXPECT_TRUE(finder.Run(grid));
    EXPECT_FALSE(finder.Answered(0));
}

}  // namespace
