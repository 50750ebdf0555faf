#pragma once
// The lucky wheel's draw, angles and prizes, apart from the spinning widget.
#include <optional>

namespace Vexlore {

struct LuckyPrize {
    int amount = 0;
    bool isMoney = true;  // coins when true, gems when false
};

class LuckyWheelRules {
public:
    static constexpr int kSectors = 5;
    static constexpr float kSpinSeconds = 4.f;
    // Sector angles by prize index: 500 coins, 50 gems, 200 gems, 20000 coins, 50000 coins.
    static constexpr float kSectorAngles[kSectors] = {300, 240, 180, 120, 60};

    // The prize index of a draw value 1..19: 13-19 -> 0, 7-12 -> 1, 4-6 -> 2, 2-3 -> 3, 1 -> 4.
    static int IndexForDraw(int d);
    // A uniform whole number 1..19 through the game's random source.
    static int Draw();
    // Five full turns plus the sector, turning the negative way.
    static float FinalAngle(int index);
    // The prize of the resting angle taken as a whole number (-300 .. -60); none for another angle.
    static std::optional<LuckyPrize> PrizeAt(int restAngle);
    // Smootherstep of the spin's progress p (0..1).
    static float Ease(float p);
    // A spin's end rotation modulo 360, keeping the sign.
    static float RestAngle(float finalAngle);

    // A whole spin without the wheel: takes one spin (free or bought) and returns the prize the
    // wheel would stop on. The prize is not paid: ClaimLucky does that.
    static LuckyPrize SpinNow();
};

}  // namespace Vexlore
