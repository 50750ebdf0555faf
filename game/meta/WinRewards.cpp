/*
 * Works out where the arrow goes, which multiplier it is over, what a video adds and how near the
 * next card is. No state is kept here: the arrow's position and direction, and the unlock result,
 * live with the caller and are changed through references.
 */
#include "game/meta/WinRewards.h"

#include <algorithm>
#include <cmath>

#include "game/util/Money.h"

namespace Vexlore {

float WinRewards::MultiplierAt(float x) {
    const float a = std::fabs(x);
    // The bounds are strict: exactly 140 gives 2 and exactly 300 gives 1.5.
    if (a < 140.f) return 3.f;
    if (a < 300.f) return 2.f;
    return 1.5f;
}

void WinRewards::StepArrow(float& x, int& direction, float ratio, float defaultArrSpeed, float seconds) {
    // A long frame is taken in short slices so the speed follows the arrow along the bar.
    constexpr float kSlice = 1.f / 120.f;
    // Time beyond one second is dropped, which bounds the number of slices.
    seconds = std::min(seconds, 1.f);
    while (seconds > 0) {
        const float dt = std::min(seconds, kSlice);
        seconds -= dt;
        // With the default terms the middle speed is 695, about 5.8 units a slice.
        x += ratio * (defaultArrSpeed + (kArrowEnd - std::fabs(x))) * static_cast<float>(direction) * dt;
        if (x >= kArrowEnd) {
            x = kArrowEnd;
            direction = -1;
        } else if (x <= -kArrowEnd) {
            x = -kArrowEnd;
            direction = 1;
        }
    }
}

std::string WinRewards::MultiplierLabel(float multiply) {
    const int tenths = static_cast<int>(std::lround(multiply * 10.f));
    std::string label = "x" + std::to_string(tenths / 10);
    if (tenths % 10 != 0) label += "." + std::to_string(tenths % 10);
    return label;
}

int WinRewards::VideoExtra(float multiply, int amount) {
    if (amount <= 0) return 0;
    // At 1.5, an amount of 101 adds 50.
    return Money::Times(static_cast<double>(multiply) - 1.0, amount);
}

bool WinRewards::UnlockProgress(const std::vector<CardUnlockData>& list, int level, int& index,
                                float& lvProgress) {
    for (size_t i = 0; i < list.size(); ++i) {
        // Taking the first match relies on the list rising by levelUnlock.
        if (list[i].levelUnlock + 1 < level) continue;
        index = static_cast<int>(i);
        if (i == 0) {
            lvProgress = 100.f;
        } else {
            const float prev = static_cast<float>(list[i - 1].levelUnlock);
            const float cur = static_cast<float>(list[i].levelUnlock);
            // Two entries at one level would divide by zero; the later one is then simply reached.
            lvProgress = cur > prev ? (static_cast<float>(level) - prev - 1.f) / (cur - prev) * 100.f : 100.f;
        }
        return true;
    }
    return false;
}

}  // namespace Vexlore
