/*
 * Holds the wheel's odds and angle arithmetic. A draw picks a sector index, the index gives a
 * final angle, and that angle's remainder selects the prize. SpinNow runs the whole chain at once,
 * without animation.
 */
#include "game/meta/LuckyWheelRules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "game/profile/Profile.h"

namespace Vexlore {

// Of the 19 equally likely draws, 7 give index 0, 6 give 1, 3 give 2, 2 give 3 and 1 gives 4.
int LuckyWheelRules::IndexForDraw(int d) {
    if (d >= 13) return 0;
    if (d >= 7) return 1;
    if (d >= 4) return 2;
    if (d >= 2) return 3;
    return 4;
}

int LuckyWheelRules::Draw() {
    return Engine::Random::Range(1, 20);
}

float LuckyWheelRules::FinalAngle(int index) {
    return -(kSectorAngles[std::clamp(index, 0, kSectors - 1)] + 1800.f);
}

std::optional<LuckyPrize> LuckyWheelRules::PrizeAt(int restAngle) {
    switch (restAngle) {
        case -300:
            return LuckyPrize{500, true};
        case -240:
            return LuckyPrize{50, false};
        case -180:
            return LuckyPrize{200, false};
        case -120:
            return LuckyPrize{20000, true};
        case -60:
            return LuckyPrize{50000, true};
        default:
            return std::nullopt;
    }
}

float LuckyWheelRules::Ease(float p) {
    const float s = p * p * p * (p * (6.f * p - 15.f) + 10.f);
    return std::clamp(s, 0.f, 1.f);
}

float LuckyWheelRules::RestAngle(float finalAngle) {
    return std::fmod(finalAngle, 360.f);
}

LuckyPrize LuckyWheelRules::SpinNow() {
    const int index = IndexForDraw(Draw());
    Profile::SetCheckTimeSpinWheel(Profile::CheckTimeSpinWheel() - 1);
    // The final angles -2100 to -1860 leave remainders -300 to -60, each a case in PrizeAt, so the
    // optional is filled.
    return *PrizeAt(static_cast<int>(RestAngle(FinalAngle(index))));
}

}  // namespace Vexlore
