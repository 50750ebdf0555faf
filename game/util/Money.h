#pragma once
// Saturating arithmetic for currencies and counters: a sum or product that would leave the range
// the game stores stops at its edge instead of wrapping (or being undefined).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Vexlore {

class Money {
public:
    // Currencies stay within +-kLimit: far above anything play reaches, and three of them (the
    // win screen's tripled reward) still fit an int.
    static constexpr int32_t kLimit = 700'000'000;

    static int32_t Clamp(int64_t value) {
        return static_cast<int32_t>(std::clamp<int64_t>(value, -int64_t{kLimit}, int64_t{kLimit}));
    }
    static int32_t Add(int64_t a, int64_t b) { return Clamp(a + b); }
    static int32_t Sub(int64_t a, int64_t b) { return Clamp(a - b); }
    // factor x amount, truncated towards zero; a non-finite factor gives 0.
    static int32_t Times(double factor, int64_t amount) {
        if (!std::isfinite(factor)) return 0;
        const double product = std::trunc(factor * static_cast<double>(amount));
        return Clamp(static_cast<int64_t>(std::clamp(product, -1e12, 1e12)));
    }
};

}  // namespace Vexlore
