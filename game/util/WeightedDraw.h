#pragma once
#include <cstddef>
#include <vector>

#include "engine/base/Random.h"

namespace Vexlore {

// Cumulative weighted draw: r is uniform in [0, total] with both ends included, and the first
// entry whose running sum reaches r wins. So r = 0 picks the first entry even when its weight is
// 0, and a zero weight anywhere else is never picked.
// Returns the index drawn, or -1 when the list is empty or no entry qualifies (r landing past the
// running sum through rounding); callers decide what that means.
template <class Container, class WeightOf>
int WeightedDraw(const Container& entries, WeightOf weightOf) {
    if (std::empty(entries)) return -1;
    float total = 0;
    for (const auto& e : entries) total += static_cast<float>(weightOf(e));
    float r = Engine::Random::Range(0.f, total);
    float sum = 0;
    int index = 0;
    for (const auto& e : entries) {
        sum += static_cast<float>(weightOf(e));
        if (r <= sum) return index;
        ++index;
    }
    return -1;
}

inline int WeightedDraw(const std::vector<float>& weights) {
    return WeightedDraw(weights, [](float w) { return w; });
}

}  // namespace Vexlore
