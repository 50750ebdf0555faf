/*
 * Builds tweens and hands them to the manager of the current world. The factories reach Start
 * directly or through To; it adds the tween and wraps the returned id in a handle, while
 * NewSequence does the same itself because it returns a Sequence. Nothing is stored here: the
 * manager is looked up on every call, so killing and counting act on whichever world is current at
 * that moment.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/SequenceCore.h"

namespace Engine::Tweens {

TweenManager& Manager() {
    return TweenManager::Current();
}

Tween Start(std::unique_ptr<TweenCore> tween) {
    TweenManager& m = Manager();
    return Tween(&m, m.Add(std::move(tween)));
}

Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter runs only when the tween starts, so it holds its own copy of `from`.
    return To<float>([from] { return from; },
                     [fn = std::move(onValue)](const float& v) {
                         // Calling an empty std::function would throw, so a missing callback is
                         // skipped.
                         if (fn) fn(v);
                     },
                     to, duration);
}

Tween DOColor(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to,
              float duration) {
    return To<Color>(std::move(getter), std::move(setter), to, duration);
}

Tween DOFade(std::function<Color()> getter, std::function<void(const Color&)> setter, float alpha,
             float duration) {
    auto get = [getter] { return getter().a; };
    // Reads the colour afresh at each step and replaces only alpha, so red, green and blue set
    // elsewhere during the fade survive. Both lambdas need the getter, hence the copies; only the
    // setter can be moved.
    auto set = [getter, setter = std::move(setter)](const float& a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return To<float>(get, set, alpha, duration);
}

Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    // The clock can be chosen after Start because an added tween does not move before the next
    // Update.
    return Start(std::make_unique<DelayTween>(seconds, std::move(fn))).SetUpdate(unscaled);
}

Sequence NewSequence() {
    TweenManager& m = Manager();
    return Sequence(&m, m.Add(std::make_unique<SequenceCore>()));
}

Tween Jump(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, const Vec3& end,
           float power, int jumps, float duration) {
    return Start(
        std::make_unique<JumpTween<Vec3>>(std::move(getter), std::move(setter), end, power, jumps, duration));
}

Tween Jump(std::function<Vec2()> getter, std::function<void(const Vec2&)> setter, const Vec2& end,
           float power, int jumps, float duration) {
    return Start(
        std::make_unique<JumpTween<Vec2>>(std::move(getter), std::move(setter), end, power, jumps, duration));
}

Tween Punch(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, const Vec3& punch,
            float duration, float vibrato, float elasticity) {
    return Start(std::make_unique<PunchTween<Vec3>>(std::move(getter), std::move(setter), punch, duration,
                                                    vibrato, elasticity));
}

Tween Punch(std::function<Vec2()> getter, std::function<void(const Vec2&)> setter, const Vec2& punch,
            float duration, float vibrato, float elasticity) {
    return Start(std::make_unique<PunchTween<Vec2>>(std::move(getter), std::move(setter), punch, duration,
                                                    vibrato, elasticity));
}

int Kill(const void* key, bool complete) {
    return Manager().Kill(key, complete);
}
int KillAll(bool complete) {
    return Manager().KillAll(complete);
}
bool IsTweening(const void* key) {
    return Manager().IsTweening(key);
}
size_t ActiveCount() {
    return Manager().ActiveCount();
}
size_t PlayingCount() {
    return Manager().PlayingCount();
}

}  // namespace Engine::Tweens
