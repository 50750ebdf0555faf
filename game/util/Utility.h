#pragma once
#include <string>

namespace Vexlore {

// Number helpers shared by the screens and the battle.
class Utility {
public:
    // Short number format of every currency display: "999", "1.5K", "12M", "100aa".
    // Below 1000 the number is rounded to a whole number; from 1000 on it is divided by the
    // first power of 1000 that brings it below 1000, rounded to one decimal under 100 and to a
    // whole number otherwise (halves to even), and followed by its suffix. A zero decimal is not
    // shown ("1K", not "1.0K"). Past the last suffix ("az") the unrounded quotient is shown bare.
    static std::string Convert(double number);

    // Power rating of a unit: defence rating plus attack rating.
    static float CalculatePower(float atk, float hp, float critChange, float critDmg, float atkCoolDown,
                                float multiAtk, float multiHp);
    // The attack half of the rating: (critChange% × atk × critDmg% + atk) ÷ atkCoolDown × multiAtk.
    static float CalculateAttackPower(float atk, float critChange, float critDmg, float atkCoolDown,
                                      float multiAtk);
    // The defence half of the rating: hp × 0.2 × multiHp.
    static float CalculateDefensePower(float hp, float multiHp);

    // Evolution tier of a card level: (level − 1) ÷ 5, truncated toward zero.
    static int EvolutionTier(int level);
    // Growth factor of the step from level i + 1 to i + 2: 2^floor(i ÷ 5).
    static float DoublingFactor(int i);
    // Total growth from level 1 to level n: the sum over i = 0 … n − 2 of up × 2^floor(i ÷ 5).
    static float DoublingSum(float up, int n);
};

}  // namespace Vexlore
