#pragma once
// Easing curves: map a normalised time 0..1 to a progress value (0 at the start, 1 at the end;
// Back and Elastic overshoot on the way).

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr float kDefaultOvershoot = 1.70158f;

// Parameters of the curves that take them. A negative value means "the curve's usual value".
struct EaseParams {
    float overshootOrAmplitude =
        -1;             // Back: overshoot (1.70158); Elastic: amplitude (1, min 1); Flash: flashes (3)
    float period = -1;  // Elastic: period (0.3, InOut 0.45)
};

// Progress at normalised time t. t is clamped to 0..1; the result is exactly 0 at t = 0 and 1 at t = 1.
float Evaluate(Ease ease, float t, const EaseParams& params = {});

const char* EaseName(Ease ease);

}  // namespace Engine
