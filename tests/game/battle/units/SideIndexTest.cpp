// The grid behind the nearest-enemy search answers what the walk over the list answers: nearest
// wins, the earlier in the list on ties, nothing at or past the bound, the dead skipped, and it
// keeps up when units die, move, leave, join or are destroyed between two questions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Objects.h"
#include "game/battle/units/PlayerBase.h"
#include "game/battle/units/SideIndex.h"

namespace {

using namespace Vexlore;

class SideIndexTest : public ::testing::Test {
protected:
    Engine::WorldScope world;
    UnitList list;
    std::mt19937 rng{1};

    PlayerBase* Add(Engine::Vec3 p, Engine::Transform* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create("unit", parent);
        go->transform().SetPosition(p);
        auto* unit = go->AddComponent<PlayerBase>();
        list.emplace_back(unit);
        return unit;
    }
    float Pick(std::initializer_list<float> values) {
        std::uniform_int_distribution<size_t> d(0, values.size() - 1);
        return *(values.begin() + d(rng));
    }
    // Lattice points make exact ties; a few sit exactly on the bound from the origin, a few past
    // it, a few off the ground.
    Engine::Vec3 RandomPlace() {
        std::uniform_int_distribution<int> cell(-40, 40), kind(0, 19);
        switch (kind(rng)) {
            case 0:
                return {Pick({1000, -1000, 600, -600}), 0, Pick({0, 800, -800})};
            case 1:
                return {Pick({1500, -2500}), 0, Pick({0, 3000})};
            case 2:
                return {cell(rng) * 0.5f, Pick({1, 2.5f}), cell(rng) * 0.5f};
            default:
                return {cell(rng) * 0.5f, 0, cell(rng) * 0.5f};
        }
    }
    Engine::Vec3 RandomQuery() {
        std::uniform_int_distribution<int> cell(-60, 60), kind(0, 9);
        if (kind(rng) == 0) return {0, 0, 0};
        if (kind(rng) == 1) return {Pick({-300, 400}), 0, Pick({-900, 50})};
        return {cell(rng) * 0.5f, 0, cell(rng) * 0.25f};
    }
    // Every query asked both ways; the count of disagreements.
    int Compare(int queries, float bound = 1000) {
        int wrong = 0;
        for (int q = 0; q < queries; ++q) {
            const Engine::Vec3 from = RandomQuery();
            PlayerBase* walk = SideIndex::NearestLinear(list, from, bound);
            PlayerBase* grid = SideIndex::Nearest(list, from, bound);
            if (walk != grid) ++wrong;
        }
        return wrong;
    }
};

TEST_F(SideIndexTest, RandomArmiesGetTheSameAnswerAsTheWalk) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        rng.seed(seed);
        list.clear();
        std::uniform_int_distribution<int> count(20, 600);
        const int n = count(rng);
        for (int i = 0; i < n; ++i) Add(RandomPlace());
        ASSERT_EQ(Compare(200), 0) << "seed " << seed << ", fresh army of " << n;

        // Deaths between questions, with nothing moved: read live.
        std::uniform_int_distribution<size_t> any(0, list.size() - 1);
        for (int k = 0; k < n / 3; ++k) list[any(rng)]->currentPlayerState = PlayerState::Dead;
        ASSERT_EQ(Compare(200), 0) << "seed " << seed << " after deaths";

        // Moves, leavers (as a death takes a unit off its side), newcomers, destroyed units.
        for (int k = 0; k < n / 4; ++k) list[any(rng)]->transform().SetPosition(RandomPlace());
        list.erase(list.begin() + static_cast<long>(any(rng) % list.size()));
        Add(RandomPlace());
        Engine::DestroyImmediate(list[list.size() / 2]->gameObject());
        ASSERT_EQ(Compare(200), 0) << "seed " << seed << " after moves and changes";
        ASSERT_EQ(Compare(100, 7.5f), 0) << "seed " << seed << " with a short bound";
    }
}

TEST_F(SideIndexTest, TiesGoToTheEarlierInTheListAndTheBoundIsNeverReached) {
    for (int i = 0; i < 40; ++i) Add({100.f + i, 0, 0});  // enough for the grid
    PlayerBase* right = Add({3, 0, 0});
    PlayerBase* left = Add({-3, 0, 0});
    PlayerBase* onBound = Add({0, 0, -1000});
    EXPECT_EQ(SideIndex::Nearest(list, {0, 0, 0}, 1000), right);
    right->currentPlayerState = PlayerState::Dead;
    EXPECT_EQ(SideIndex::Nearest(list, {0, 0, 0}, 1000), left);
    left->currentPlayerState = PlayerState::Dead;
    EXPECT_EQ(SideIndex::Nearest(list, {0, 0, -900}, 1000), onBound);
    // From here everything left is past the bound.
    EXPECT_EQ(SideIndex::Nearest(list, {-1000, 0, 0}, 1000), nullptr);
    EXPECT_EQ(SideIndex::NearestLinear(list, {-1000, 0, 0}, 1000), nullptr);
}

// Two units whose squared distances differ but whose distances round to the same number are a
// tie: the earlier in the list wins even though its squared distance is the larger.
TEST_F(SideIndexTest, DistancesThatRoundAlikeAreATie) {
    // A small height adds less than half a step of the distance's rounding to it, but a whole
    // step to the squared distance's.
    const Engine::Vec3 from{0.25f, 0, -0.5f};
    const Engine::Vec3 near{3.25f, 0, 3.5f};
    Engine::Vec3 far = near;
    auto squared = [&](Engine::Vec3 p) { return glm::dot(p - from, p - from); };
    for (int step = 1; step < 64; ++step) {
        far.y = static_cast<float>(step) * 2e-4f;
        if (squared(far) > squared(near)) break;
    }
    ASSERT_GT(squared(far), squared(near));
    ASSERT_EQ(glm::distance(from, far), glm::distance(from, near));
    for (int i = 0; i < 40; ++i) Add({50.f + i, 0, 50});  // enough for the grid
    PlayerBase* first = Add(far);
    PlayerBase* second = Add(near);
    EXPECT_EQ(SideIndex::NearestLinear(list, from, 1000), first);
    EXPECT_EQ(SideIndex::Nearest(list, from, 1000), first);
    // With the earlier one dead the later one is found, by the grid as by the walk.
    first->currentPlayerState = PlayerState::Dead;
    EXPECT_EQ(SideIndex::Nearest(list, from, 1000), second);
    // A bound equal to that distance finds neither.
    first->currentPlayerState = PlayerState::Idle;
    EXPECT_EQ(SideIndex::Nearest(list, from, glm::distance(from, near)), nullptr);
}

// A unit made where a destroyed one stood in the list (likely at its address, in its life's
// slot) is watched like any newcomer: its first move is seen.
TEST_F(SideIndexTest, AUnitInAGoneUnitsPlaceHasItsMovesSeen) {
    for (int i = 0; i < 40; ++i) Add({static_cast<float>(i), 0, 20});
    PlayerBase* first = list.front().get();
    for (int round = 0; round < 8; ++round) {
        EXPECT_EQ(SideIndex::Nearest(list, {0, 0, 0}, 1000), first);
        Engine::DestroyImmediate(list.back()->gameObject());
        list.pop_back();
        PlayerBase* newcomer = Add({100, 0, 100});
        EXPECT_EQ(SideIndex::Nearest(list, {0, 0, 0}, 1000), first);
        newcomer->transform().SetPosition({0, 0, 1});
        EXPECT_EQ(SideIndex::Nearest(list, {0, 0, 0}, 1000), newcomer) << "round " << round;
        newcomer->transform().SetPosition({50, 0, 20});
    }
}

// A side whose units are all gone, or all stand nowhere, is searched like an empty one.
TEST_F(SideIndexTest, ASideOfGoneOrNowhereUnitsFindsNothing) {
    for (int i = 0; i < 20; ++i) Add({std::nanf(""), 0, static_cast<float>(i)});
    EXPECT_EQ(SideIndex::Nearest(list, {0, 0, 0}, 1000), nullptr);
    list.clear();
    for (int i = 0; i < 20; ++i) Add({static_cast<float>(i), 0, 0});
    for (auto& unit : list) Engine::DestroyImmediate(unit->gameObject());
    EXPECT_EQ(SideIndex::Nearest(list, {0, 0, 0}, 1000), nullptr);
    EXPECT_EQ(SideIndex::NearestLinear(list, {0, 0, 0}, 1000), nullptr);
}

TEST_F(SideIndexTest, AParentThatMovesCarriesItsUnitsAlong) {
    Engine::GameObject* level = Engine::GameObject::Create("Level");
    for (int i = 0; i < 30; ++i) Add({static_cast<float>(i), 0, 10}, &level->transform());
    PlayerBase* nearHome = Add({0, 0, 5});
    EXPECT_EQ(SideIndex::Nearest(list, {0, 0, 0}, 1000), nearHome);
    level->transform().SetPosition({0, 0, -9});  // its units now stand 1 away
    EXPECT_EQ(SideIndex::Nearest(list, {0, 0, 0}, 1000), SideIndex::NearestLinear(list, {0, 0, 0}, 1000));
    EXPECT_NE(SideIndex::Nearest(list, {0, 0, 0}, 1000), nearHome);
    level->transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(SideIndex::Nearest(list, {5, 0, 3}, 1000), SideIndex::NearestLinear(list, {5, 0, 3}, 1000));
}

}  // namespace
