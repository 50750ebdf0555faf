/*
 * Blends one value between two ends and writes it through the setter. The start is read from the
 * getter in Startup, not at construction, unless ApplyFrom has already fixed both ends; Render
 * then works from those ends alone.
 */
#pragma once
// A tween of one plain value reached through a getter and a setter.
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

template <class T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, const T& end, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        duration = seconds;
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

    // Turns the given end into the start and the current value into the end, writing the start at
    // once. With 10 now and 3 given, it runs from 3 to 10, or from 13 to 10 when relative. A
    // second call would swap the ends back, so it is ignored.
    void ApplyFrom(bool relativeFrom) override {
        if (Started() || fromApplied_) return;
        T now = getter_();
        start_ = relativeFrom ? TweenValue<T>::Offset(now, end_) : end_;
        end_ = now;
        fromApplied_ = true;
        setter_(start_);
    }

protected:
    void Startup() override {
        // The getter would now return the start that ApplyFrom wrote, and a relative offset is
        // already applied.
        if (fromApplied_) return;
        start_ = getter_();
        if (relative) end_ = TweenValue<T>::Offset(start_, end_);
    }

    void Render(int, float, int toLoop, float toPos, bool) override {
        T a = start_, b = end_;
        // Each loop begins where the previous one ended: for 0 to 10, loop 2 runs from 20 to 30.
        if (loopType == LoopType::Incremental && toLoop > 0) {
            a = TweenValue<T>::Step(start_, end_, toLoop);
            b = TweenValue<T>::Step(start_, end_, toLoop + 1);
        }
        setter_(TweenValue<T>::Blend(a, b, EasedAt(toLoop, toPos)));
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    bool fromApplied_ = false;
};

}  // namespace Engine
