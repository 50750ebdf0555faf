#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Frame times add up with rounding error; a loop this close to its end counts as ended.
constexpr float kEndSlack = 1e-5f;
constexpr float kForever = 1e30f;
// A huge step past many short loops still reports at most this many loop ends.
constexpr int kMaxLoopEndsPerStep = 1000;
// Time left before a loop's end counts past kEndSlack by more than one part in 2^24 of the loop
// for loops up to this long (checked over every float below the end for such lengths).
constexpr float kShortLoop = 64;
}  // namespace

bool TweenCore::Dead() const {
    for (const TweenCore* t = this; t; t = t->parent)
        if (t->killed) return true;
    return false;
}

int TweenCore::EffectiveLoops() const {
    if (loops == 0) return 1;
    if (loops < 0) return (parent || duration <= 0) ? 1 : -1;
    return loops;
}

float TweenCore::FullDuration() const {
    int n = EffectiveLoops();
    if (n < 0) return kForever;
    return delay + duration * static_cast<float>(n);
}

// Inlined into its callers: returned through the stack, the small result costs more to hand back
// than to work out.
[[gnu::always_inline]] inline TweenCore::Place TweenCore::Split(float local) const {
    int n = EffectiveLoops();
    if (duration <= 0) return {std::max(0, n - 1), 0, true};
    if (n > 0 && local >= duration * static_cast<float>(n) - kEndSlack) return {n - 1, duration, true};
    // A tween that plays once is in its first loop here: for a loop of up to kShortLoop seconds,
    // local / duration stays below 1 in floats, so the division below would give loop 0 and pos
    // local exactly. Most tweens are such, and they skip it.
    if (n == 1 && duration <= kShortLoop) return {0, std::clamp(local, 0.f, duration), false};
    int loop = static_cast<int>(std::floor(local / duration));
    float pos = local - static_cast<float>(loop) * duration;
    return {loop, std::clamp(pos, 0.f, duration), false};
}

int TweenCore::CompletedLoops() const {
    if (!started_) return 0;
    Place p = Split(std::max(0.f, elapsed_ - delay));
    return p.done ? p.loop + 1 : p.loop;
}

float TweenCore::EasedAt(int loop, float pos) const {
    float n = duration > 0 ? pos / duration : 1.f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) n = 1 - n;
    return Evaluate(ease, n, easeParams);
}

void TweenCore::GotoElapsed(float t, bool callbacks) {
    if (Dead()) return;
    t = std::clamp(t, 0.f, FullDuration());
    float previous = elapsed_;
    elapsed_ = t;
    if (!started_ && t < delay) return;
    // A callback may kill this tween or move it elsewhere (Complete, Restart): then stop here.
    auto interrupted = [&] { return Dead() || elapsed_ != t; };

    bool first = !started_;
    if (first) {
        started_ = true;
        Startup();
        if (callbacks && onStart) {
            onStart();
            if (interrupted()) return;
        }
    }
    Place from = Split(first ? 0.f : std::max(0.f, previous - delay));
    Place to = Split(std::max(0.f, t - delay));
    if (!first && complete_ && to.done) return;  // already resting at the end

    Render(from.loop, from.pos, to.loop, to.pos, first);
    if (interrupted()) return;

    if (callbacks) {
        int ends = std::min(kMaxLoopEndsPerStep, (to.loop - from.loop) + (to.done ? 1 : 0));
        for (int i = 0; i < ends; ++i) {
            LoopEnded();
            if (interrupted()) return;
            if (onStepComplete) {
                onStepComplete();
                if (interrupted()) return;
            }
        }
        if (onUpdate) {
            onUpdate();
            if (interrupted()) return;
        }
    }
    if (to.done && !complete_) {
        complete_ = true;
        if (callbacks && onComplete) onComplete();
    } else if (!to.done) {
        complete_ = false;
    }
}

void TweenCore::CompleteNow() {
    if (Dead() || complete_) return;
    if (Endless()) {
        // Finish the loop it is in, then stop there.
        int loop = started_ ? CompletedLoops() : 0;
        float t = delay + duration * static_cast<float>(loop + 1);
        loops = loop + 1;
        GotoElapsed(t, true);
        return;
    }
    GotoElapsed(FullDuration(), true);
}

void TweenCore::Rewind() {
    if (started_) DrawStart();
    elapsed_ = 0;
    complete_ = false;
}

}  // namespace Engine
