#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

#include "engine/tween/TweenIdTable.h"

using Engine::TweenCore;
using Engine::TweenIdTable;

namespace {
TweenCore* Fake(uint64_t n) {
    return reinterpret_cast<TweenCore*>(static_cast<uintptr_t>(n * 16));
}
}  // namespace

// Adds, replacements and removals in a random mix, against a plain map: ids from a small range
// so that the table is crowded, runs wrap round its end and removals move members back; and
// ids far apart, as a long session makes them.
TEST(TweenIdTableTest, AnswersAsAMapDoesThroughAnyMixOfAddsAndRemovals) {
    for (uint64_t spread : {1ull, 1ull << 40}) {
        SCOPED_TRACE(spread);
        std::mt19937_64 rng(7);
        TweenIdTable table;
        std::unordered_map<uint64_t, TweenCore*> reference;
        for (int step = 0; step < 40000; ++step) {
            const uint64_t id = 1 + (rng() % 300) * spread;
            if (step % 5000 == 4999) {
                table.Clear();
                reference.clear();
            } else if (rng() % 2 == 0) {
                table.Set(id, Fake(step + 1));
                reference[id] = Fake(step + 1);
            } else {
                table.Erase(id);
                reference.erase(id);
            }
            ASSERT_EQ(table.size(), reference.size());
            const uint64_t probe = 1 + (rng() % 300) * spread;
            auto it = reference.find(probe);
            ASSERT_EQ(table.Find(probe), it == reference.end() ? nullptr : it->second) << "step " << step;
        }
        for (const auto& [id, tween] : reference) EXPECT_EQ(table.Find(id), tween);
        EXPECT_EQ(table.Find(0), nullptr) << "0 is no id";
    }
}
