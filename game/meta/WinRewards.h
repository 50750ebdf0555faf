#pragma once
// The arithmetic of the result screens, kept apart from the widgets so it can be checked alone.
#include <string>
#include <vector>

#include "game/data/CardUnlockData.h"

namespace Vexlore {

class WinRewards {
public:
    // The arrow swings between -kArrowEnd and +kArrowEnd over the multiplier bar.
    static constexpr float kArrowEnd = 495.f;
    // The arrow's default speed terms (see StepArrow): 200 bar units per second at the ends, about
    // 700 in the middle; one sweep from end to end takes 2 ln(695 / 200) s, about 2.5 s.
    static constexpr float kArrowBaseSpeed = 200.f;
    static constexpr float kArrowRatio = 1.f;

    // Multiplier under the arrow: 3 in the middle (|x| < 140), 2 up to 300, 1.5 at the ends.
    static float MultiplierAt(float x);
    // The arrow over `seconds` of real time, at ratio x (defaultArrSpeed + (kArrowEnd - |x|)) bar
    // units a second: fastest in the middle, slowing towards the ends, turning at them. It never
    // leaves the bar, however long the step.
    static void StepArrow(float& x, int& direction, float ratio, float defaultArrSpeed, float seconds);
    // The multiplier as the video button names it: "x1.5", "x2", "x3".
    static std::string MultiplierLabel(float multiply);
    // What a watched video adds on top of the banked amount: (multiply - 1) x amount, truncated
    // towards zero. A video never takes anything away: a negative amount (a loss that cost more
    // than it earned) adds nothing.
    static int VideoExtra(float multiply, int amount);

    // Progress towards the next card unlock at this level counter. The current entry is the first
    // whose levelUnlock + 1 reaches the level; false (and nothing written) when none does.
    static bool UnlockProgress(const std::vector<CardUnlockData>& list, int level, int& index,
                               float& lvProgress);
};

}  // namespace Vexlore
