/*
 * Turns an object over time, either towards a rotation or in a punch that dies out. Startup reads
 * the current rotation once, and Render works out each new one from that stored start and the
 * target loop and position alone, so steps do not add up errors and Startup has to come first.
 */
#include "engine/tween/RotateTween.h"

#include <utility>

#include "engine/core/EulerAngles.h"
#include "engine/tween/MotionTweens.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

RotateTween::RotateTween(Getter getter, Setter setter, const Vec3& endDegrees, float seconds, RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(endDegrees), mode_(mode) {
    duration = seconds;
}

void RotateTween::Startup() {
    startRotation_ = getter_();
    startEuler_ = ToEuler(startRotation_);
    // The axis modes skip this: their end_ stays an offset in degrees, whether or not the tween is
    // relative.
    if (mode_ == RotateMode::Fast || mode_ == RotateMode::FastBeyond360) {
        if (relative) end_ = startEuler_ + end_;
        endRotation_ = Euler(end_);
    }
}

void RotateTween::Render(int, float, int toLoop, float toPos, bool) {
    float e = EasedAt(toLoop, toPos);
    int k = loopType == LoopType::Incremental ? toLoop : 0;
    switch (mode_) {
        case RotateMode::Fast: {
            Quat a = TweenValue<Quat>::Step(startRotation_, endRotation_, k);
            // The end of this loop is the start of the next, so incremental loops join up.
            Quat b = TweenValue<Quat>::Step(startRotation_, endRotation_, k + 1);
            setter_(TweenValue<Quat>::Blend(a, b, e));
            break;
        }
        case RotateMode::FastBeyond360: {
            // From 0 to 360 degrees, e = 0.5 in incremental loop 1 gives 360 + 180 = 540.
            Vec3 a = startEuler_ + (end_ - startEuler_) * static_cast<float>(k);
            setter_(Euler(a + (end_ - startEuler_) * e));
            break;
        }
        case RotateMode::WorldAxisAdd:
            // Multiplying on the left turns about the fixed axes, on the right (below) about the
            // object's own.
            setter_(glm::normalize(Euler(end_ * (static_cast<float>(k) + e)) * startRotation_));
            break;
        case RotateMode::LocalAxisAdd:
            setter_(glm::normalize(startRotation_ * Euler(end_ * (static_cast<float>(k) + e))));
            break;
    }
}

PunchRotateTween::PunchRotateTween(Getter getter, Setter setter, const Vec3& punchDegrees, float seconds,
                                   float vibrato, float elasticity)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punchDegrees),
      vibrato_(vibrato),
      elasticity_(elasticity) {
    duration = seconds;
    ease = Ease::Linear;
}

void PunchRotateTween::Render(int, float, int toLoop, float toPos, bool) {
    // The factor is 0 at both ends, which brings the rotation back to start_.
    float f = PunchShape(EasedAt(toLoop, toPos), vibrato_, elasticity_);
    setter_(glm::normalize(start_ * Euler(punch_ * f)));
}

}  // namespace Engine
