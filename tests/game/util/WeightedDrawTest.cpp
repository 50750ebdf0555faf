/*
 * Checks which index a weighted draw picks when the random value is scripted, so that each result
 * can be worked out by hand. Engine::Random is shared by the whole program, so the tests seed it
 * again after drawing to keep a used-up script from reaching later tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/util/WeightedDraw.h"

using namespace Vexlore;

namespace {
struct Row {
    std::string name;
    int weight;
};

int DrawWith(float value, const std::vector<float>& weights) {
    Engine::Random::Inject(std::make_shared<Engine::ScriptedRandomSource>(std::deque<float>{value}));
    int index = WeightedDraw(weights);
    Engine::Random::Seed(1);
    return index;
}
}  // namespace

TEST(WeightedDraw, EndsAndMiddle) {
    const std::vector<float> w = {1, 2, 3};  // total 6, running sums 1, 3, 6
    // The value is scaled by the total, and the first running sum that reaches it wins. 0.25 gives
    // 1.5, which passes 1 and picks index 1; 0.5 gives exactly 3 and still picks index 1; 0.51
    // gives 3.06 and picks index 2.
    struct Case {
        float value;
        int index;
    } cases[] = {{0.f, 0}, {1.f / 6, 0}, {0.25f, 1}, {0.5f, 1}, {0.51f, 2}, {1.f, 2}};
    for (auto c : cases) EXPECT_EQ(DrawWith(c.value, w), c.index) << "draw " << c.value;
}

TEST(WeightedDraw, ZeroWeights) {
    EXPECT_EQ(DrawWith(0.f, {0, 1}), 0) << "r = 0 picks the first entry even with weight 0";
    EXPECT_EQ(DrawWith(0.01f, {0, 1}), 1);
    EXPECT_EQ(DrawWith(0.f, {0, 0, 3}), 0);
    EXPECT_EQ(DrawWith(0.3f, {0, 0, 3}), 2);
    EXPECT_EQ(DrawWith(1.f, {0, 0, 3}), 2);
    EXPECT_EQ(DrawWith(0.7f, {0, 0, 0}), 0) << "all zero: r is 0, the first entry wins";
    EXPECT_EQ(DrawWith(1.f, {2, 0, 0}), 0) << "a zero weight after the total is never picked";
}

TEST(WeightedDraw, EmptyListHasNoWinner) {
    EXPECT_EQ(DrawWith(0.5f, {}), -1);
}

TEST(WeightedDraw, RowsWithAWeightField) {
    const std::vector<Row> rows = {{"a", 5}, {"b", 5}};
    // Each draw takes one value from the script: 0.5 of 10 is 5, and 0.6 of 10 is 6, which passes
    // the first sum.
    Engine::Random::Inject(std::make_shared<Engine::ScriptedRandomSource>(std::deque<float>{0.5f, 0.6f}));
    EXPECT_EQ(WeightedDraw(rows, [](const Row& r) { return r.weight; }), 0) << "r = 5 reaches the first sum";
    EXPECT_EQ(WeightedDraw(rows, [](const Row& r) { return r.weight; }), 1);
    Engine::Random::Seed(1);
}
