/*
 * Turns normalised time into progress along a chosen curve, and curves into printable names.
 * Evaluate settles both ends itself, resolves the parameters and then picks a formula; bounce,
 * elastic and flash go through the helpers above it, which rely on it for t within 0..1 and an
 * amplitude of at least 1. Nothing is stored between calls, so the result depends on the arguments
 * alone.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas that meet at 1: since n = d * d, the first reaches 1 at t = 1 / d. Each later arc
// measures t from its own middle and adds the height of its lowest point; the second is 0.5 / d
// from its middle at the edges, which gives 0.25 + 0.75 = 1. Changing one constant alone makes the
// curve jump between arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// Elastic with amplitude a (at least 1) and period p; s is the phase shift so the curve meets its ends.
float ElasticShift(float a, float p) {
    // asin yields NaN if 1 / a exceeds 1. With a = 1 the shift is a quarter period, 0.075 for p =
    // 0.3.
    return p / (2 * kPi) * std::asin(1 / a);
}

float InElastic(float t, float a, float p) {
    float s = ElasticShift(a, p);
    // Runs t from -1 to 0, so the swing grows to full size; at 0 the shifted sine is -1 / a and
    // the result 1.
    t -= 1;
    return -(a * std::pow(2.f, 10 * t) * std::sin((t - s) * 2 * kPi / p));
}

float OutElastic(float t, float a, float p) {
    float s = ElasticShift(a, p);
    return a * std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

float InOutElastic(float t, float a, float p) {
    float s = ElasticShift(a, p);
    t = t * 2 - 1;
    // Both halves give 0.5 at t = 0, where they join.
    if (t < 0) return -0.5f * a * std::pow(2.f, 10 * t) * std::sin((t - s) * 2 * kPi / p);
    return a * std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / p) * 0.5f + 1;
}

// Flash: the value blinks between 0 and 1 a number of times, ending on 1. The segments alternate
// rising and falling; an odd number of them keeps the end at 1.
float FlashWave(float t, float flashes) {
    int count = std::max(1, static_cast<int>(std::lround(flashes)));
    int segments = 2 * count - 1;
    float x = t * segments;
    // Three flashes make 5 segments: t = 0.25 gives x = 1.25, so index 1, a falling one, and 0.75.
    // The cap holds t = 1 in the last, rising segment.
    int index = std::min(segments - 1, static_cast<int>(x));
    float f = x - index;
    return index % 2 == 0 ? f : 1 - f;
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseParams& params) {
    t = std::clamp(t, 0.f, 1.f);
    // The formulas need not meet their ends: InExpo would give 2^-10, about 0.001, at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float param = params.overshootOrAmplitude;
    // Only the Back curves use s. Zero is kept and means no overshoot, which makes InBack plain t
    // * t * t.
    float s = param >= 0 ? param : kDefaultOvershoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1;
            return u * u * u * u * u + 1;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = 2 * t - 2;
            return 0.5f * u * u * u * u * u + 1;
        }
        case Ease::InExpo:
            return std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.f, 20 * t - 10) : 0.5f * (2 - std::pow(2.f, -20 * t + 10));
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case Ease::InOutCirc: {
            float u = 2 * t;
            if (u < 1) return -0.5f * (std::sqrt(1 - u * u) - 1);
            u -= 2;
            return 0.5f * (std::sqrt(1 - u * u) + 1);
        }
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: {
            // An unset amplitude of -1 becomes 1 here, which also keeps ElasticShift in range.
            float a = std::max(1.f, param);
            float p = params.period > 0 ? params.period : (ease == Ease::InOutElastic ? 0.45f : 0.3f);
            if (ease == Ease::InElastic) return InElastic(t, a, p);
            if (ease == Ease::OutElastic) return OutElastic(t, a, p);
            return InOutElastic(t, a, p);
        }
        case Ease::InBack:
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, so s is raised to keep the default dip near 0.1, as in
            // InBack.
            float k = s * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((k + 1) * u - k));
            u -= 2;
            return 0.5f * (u * u * ((k + 1) * u + k) + 2);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? InBounce(2 * t) * 0.5f : OutBounce(2 * t - 1) * 0.5f + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: {
            // Flashes blend into a linear ramp: In grows towards the end, Out settles down, InOut peaks
            // midway.
            float flashes = param > 0 ? param : 3.f;
            float wave = FlashWave(t, flashes);
            // Share of the wave against the ramp. At t = 0.25 with three flashes the wave is 0.75,
            // so InFlash gives 0.25 + 0.5 * 0.25 = 0.375 and OutFlash 0.625.
            float weight = ease == Ease::Flash      ? 1.f
                           : ease == Ease::InFlash  ? t
                           : ease == Ease::OutFlash ? 1 - t
                                                    : std::sin(kPi * t);
            return t + (wave - t) * weight;
        }
    }
    // Reached only by a value outside the enumerators, which then acts as Linear.
    return t;
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so the order must follow Ease exactly.
    static const char* const names[] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",   "InOutFlash"};
    // A negative value becomes a huge unsigned one and so also ends at "?".
    auto i = static_cast<unsigned>(ease);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "?";
}

}  // namespace Engine
