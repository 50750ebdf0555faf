#include "game/meta/WinRewards.h"

#include <cmath>

#include "game/util/Money.h"

namespace Vexlore {

float WinRewards::MultiplierAt(float x) {
    const float a = std::fabs(x);
    if (a < 140.f) return 3.f;
    if (a < 300.f) return 2.f;
    return 1.5f;
}

void WinRewards::StepArrow(float& x, int& direction, float ratio, float defaultArrSpeed) {
    x += ratio * (defaultArrSpeed + (kArrowEnd - std::fabs(x))) * static_cast<float>(direction);
    if (x >= kArrowEnd)
        direction = -1;
    else if (x <= -kArrowEnd)
        direction = 1;
}

int WinRewards::VideoExtra(float multiply, int amount) {
    if (amount <= 0) return 0;
    return Money::Times(static_cast<double>(multiply) - 1.0, amount);
}

bool WinRewards::UnlockProgress(const std::vector<CardUnlockData>& list, int level, int& index,
                                float& lvProgress) {
    for (size_t i = 0; i < list.size(); ++i) {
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
