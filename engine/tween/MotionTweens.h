#pragma once
// Tweens that are more than a blend from start to end: a wait that calls back, jumps and punches.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

// Does nothing for its duration, then calls fn (once per loop).
class DelayTween : public TweenCore {
public:
    DelayTween(float seconds, Callback fn) : fn_(std::move(fn)) { duration = std::max(0.f, seconds); }

protected:
    void Render(int, float, int, float, bool) override {}
    void LoopEnded() override {
        if (fn_) fn_();
    }

private:
    Callback fn_;
};

// Vertical component used by jumps.
inline float& UpOf(Vec3& v) {
    return v.y;
}
inline float& UpOf(Vec2& v) {
    return v.y;
}

// Moves from the start to the end while hopping `jumps` times, each hop a parabola of height `power`.
template <class V>
class JumpTween : public TweenCore {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;

    JumpTween(Getter getter, Setter setter, const V& end, float power, int jumps, float seconds)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          power_(power),
          jumps_(std::max(1, jumps)) {
        duration = seconds;
    }

protected:
    void Startup() override {
        start_ = getter_();
        if (relative) end_ = start_ + end_;
    }

    void Render(int, float, int toLoop, float toPos, bool) override {
        float e = EasedAt(toLoop, toPos);
        V a = start_;
        if (loopType == LoopType::Incremental) a = TweenValue<V>::Step(start_, end_, toLoop);
        V value = a + (end_ - start_) * e;
        float hops = std::clamp(e, 0.f, 1.f) * static_cast<float>(jumps_);
        float f = hops >= static_cast<float>(jumps_) ? 0.f : hops - std::floor(hops);
        UpOf(value) += power_ * 4 * f * (1 - f);
        setter_(value);
    }

private:
    Getter getter_;
    Setter setter_;
    V start_{};
    V end_;
    float power_;
    int jumps_;
};

// Shape of a punch at time t (0..1): swings towards the punch `vibrato` times, dying out to 0 at the
// end. Swings back past the start are scaled by elasticity (0: never, 1: as far as forwards).
inline float PunchShape(float t, float vibrato, float elasticity) {
    constexpr float kTwoPi = 6.2831853071796f;
    float wave = std::sin(t * std::max(1.f, vibrato) * kTwoPi);
    if (wave < 0) wave *= std::clamp(elasticity, 0.f, 1.f);
    return wave * (1 - t);
}

// Adds punch × PunchShape to the start value; ends where it began.
template <class V>
class PunchTween : public TweenCore {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;

    PunchTween(Getter getter, Setter setter, const V& punch, float seconds, float vibrato, float elasticity)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          punch_(punch),
          vibrato_(vibrato),
          elasticity_(elasticity) {
        duration = seconds;
        ease = Ease::Linear;
    }

protected:
    void Startup() override { start_ = getter_(); }
    void Render(int, float, int toLoop, float toPos, bool) override {
        setter_(start_ + punch_ * PunchShape(EasedAt(toLoop, toPos), vibrato_, elasticity_));
    }

private:
    Getter getter_;
    Setter setter_;
    V start_{};
    V punch_;
    float vibrato_;
    float elasticity_;
};

}  // namespace Engine
