// The queries over a side that run when a card or a boss acts give exactly the plain walk's answer:
// the clone formation's free cells (strictly closer than the threshold, lattice ties and positions
// exactly on the threshold), the neighbours a replaced unit takes from its side (order, repeats,
// destroyed units) and the opponents a boss's box strikes (order, repeats, units that left).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Objects.h"
#include "game/battle/units/PlayerBase.h"
#include "game/battle/units/PositionGrid.h"
#include "game/battle/units/SideIndex.h"
#include "game/battle/units/SideQueries.h"

namespace {

using namespace Vexlore;

std::vector<const PlayerBase*> Raw(const UnitList& list) {
    std::vector<const PlayerBase*> out;
    for (const auto& u : list) out.push_back(u.get());
    return out;
}

struct Army {
    std::mt19937 rng;
    std::vector<PlayerBase*> units;

    explicit Army(unsigned seed, int count) : rng(seed) {
        for (int i = 0; i < count; ++i)
            units.push_back(Engine::GameObject::Create("unit")->AddComponent<PlayerBase>());
    }
    size_t Any() { return std::uniform_int_distribution<size_t>(0, units.size() - 1)(rng); }
    bool Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; }
    // A side list drawn from the army: some units twice, some missing.
    UnitList List(int size) {
        UnitList list;
        for (int i = 0; i < size; ++i) list.emplace_back(units[Any()]);
        return list;
    }
    // Some units destroyed, as a unit torn down mid-fight leaves a dead reference in a list.
    void DestroySome(int percent) {
        for (PlayerBase*& u : units)
            if (Chance(percent)) {
                Engine::DestroyImmediate(u->gameObject());
                u = nullptr;
            }
        std::erase(units, nullptr);
        if (units.empty()) units.push_back(Engine::GameObject::Create("unit")->AddComponent<PlayerBase>());
    }
};

// One random round of a query kind: the number of answers where the fast way and the walk differ.
using Round = std::function<int(unsigned seed)>;

int FreeCells(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> lattice(-30, 30), kind(0, 9);
    const float reach = 0.75f;
    std::vector<Engine::Vec3> walk;
    PositionGrid grid(reach);
    auto place = [&]() -> Engine::Vec3 {
        switch (kind(rng)) {
            case 0:
                return {lattice(rng) * 0.25f + reach, 0,
                        lattice(rng) * 0.25f};  // on the threshold of a lattice point
            case 1:
                return {Engine::Vec3(1e7f, 0, -3e8f)};
            case 2:
                return {std::numeric_limits<float>::infinity(), 0, 0};
            case 3:
                return {std::nanf(""), 0, 1};
            case 4:
                return {lattice(rng) * 0.25f, 0.5f, lattice(rng) * 0.25f};
            default:
                return {lattice(rng) * 0.25f, 0, lattice(rng) * 0.25f};
        }
    };
    int wrong = 0;
    const int n = std::uniform_int_distribution<int>(0, 400)(rng);
    for (int i = 0; i < n; ++i) {
        const Engine::Vec3 p = place();
        walk.push_back(p);
        grid.Add(p);
    }
    // Queries from lattice points and off them, with cells taken as the formation goes.
    for (int q = 0; q < 400; ++q) {
        const Engine::Vec3 at =
            kind(rng) < 2 ? place() : Engine::Vec3(lattice(rng) * 0.125f, 0, lattice(rng) * 0.125f);
        const float r = kind(rng) == 0 ? 0.3f : reach;
        if (grid.AnyCloser(at, r) != PositionGrid::AnyCloserLinear(at, walk, r)) ++wrong;
        if (q % 5 == 0) {
            walk.push_back(at);
            grid.Add(at);
        }
    }
    // Asked farther than the grid was made for, it still answers.
    for (int q = 0; q < 20; ++q) {
        const Engine::Vec3 at(lattice(rng) * 0.5f, 0, lattice(rng) * 0.5f);
        if (grid.AnyCloser(at, 3.f) != PositionGrid::AnyCloserLinear(at, walk, 3.f)) ++wrong;
    }
    return wrong;
}

int Neighbours(unsigned seed) {
    Engine::WorldScope world;
    Army army(seed, 80);
    int wrong = 0;
    for (int round = 0; round < 30; ++round) {
        UnitList to = army.List(std::uniform_int_distribution<int>(0, 30)(army.rng));
        const UnitList from = army.List(std::uniform_int_distribution<int>(0, 120)(army.rng));
        if (army.Chance(30)) army.DestroySome(10);
        UnitList fast = to, walk = to;
        SideQueries::AppendMissing(fast, from);
        SideQueries::AppendMissingLinear(walk, from);
        if (Raw(fast) != Raw(walk)) ++wrong;
        // The side may be the list itself.
        UnitList self = from, selfWalk = from;
        SideQueries::AppendMissing(self, self);
        SideQueries::AppendMissingLinear(selfWalk, selfWalk);
        if (Raw(self) != Raw(selfWalk)) ++wrong;
    }
    return wrong;
}

int Struck(unsigned seed) {
    Engine::WorldScope world;
    Army army(seed, 60);
    int wrong = 0;
    for (int round = 0; round < 30; ++round) {
        const UnitList opponents = army.List(std::uniform_int_distribution<int>(0, 50)(army.rng));
        std::vector<PlayerBase*> touched;
        for (int i = 0, n = std::uniform_int_distribution<int>(0, 40)(army.rng); i < n; ++i)
            touched.push_back(army.units[army.Any()]);
        if (SideQueries::Listed(touched, opponents) != SideQueries::ListedLinear(touched, opponents)) ++wrong;
    }
    return wrong;
}

struct QueryCase {
    const char* name;
    Round round;
    bool throughMode;  // asked through SideQueries, which SideIndex's mode switches
};

void PrintTo(const QueryCase& c, std::ostream* os) {
    *os << c.name;
}

class SideQueriesTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(SideQueriesTest, RandomArmiesGetTheWalksAnswer) {
    for (unsigned seed = 1; seed <= 25; ++seed) EXPECT_EQ(GetParam().round(seed), 0) << "seed " << seed;
}

TEST_P(SideQueriesTest, CheckModeCountsEveryAnswerAndFindsNoDisagreement) {
    if (!GetParam().throughMode) GTEST_SKIP() << "asked directly; the clone formation checks it in play";
    SideIndex::SetMode(SideIndex::Mode::Check);
    SideIndex::ResetCounters();
    const int wrong = GetParam().round(7);
    const uint64_t checked = SideIndex::checkedQueries(), mismatches = SideIndex::mismatches();
    SideIndex::SetMode(SideIndex::Mode::Index);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(mismatches, 0u);
    EXPECT_GT(checked, 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SideQueriesTest,
                         ::testing::Values(QueryCase{"FreeCells", FreeCells, false},
                                           QueryCase{"Neighbours", Neighbours, true},
                                           QueryCase{"Struck", Struck, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PositionGridTest, OnTheThresholdIsFreeAndJustInsideIsTaken) {
    PositionGrid grid(0.75f);
    grid.Add({0, 0, 0});
    grid.Add({std::numeric_limits<float>::infinity(), 0, 0});
    EXPECT_FALSE(grid.AnyCloser({0.75f, 0, 0}, 0.75f));
    EXPECT_TRUE(grid.AnyCloser({0.7499f, 0, 0}, 0.75f));
    EXPECT_TRUE(grid.AnyCloser({0.5f, 0, -0.5f}, 0.75f));  // across a cell corner
    EXPECT_FALSE(grid.AnyCloser({std::numeric_limits<float>::infinity(), 0, 0}, 0.75f));
    EXPECT_EQ(grid.size(), 1u);
}

}  // namespace
