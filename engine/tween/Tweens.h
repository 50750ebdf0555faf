#pragma once
// Making tweens: plain values through a getter and setter, delayed calls, sequences, jumps and punches,
// and killing them. Everything here goes to the current world's TweenManager, advanced each frame.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Math.h"
#include "engine/tween/MotionTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace Engine::Tweens {

TweenManager& Manager();

// Puts a tween in the global manager and hands back its handle.
Tween Start(std::unique_ptr<TweenCore> tween);

template <class T>
concept TweenableValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4> || std::same_as<T, Quat> || std::same_as<T, Color>;

// Tweens a value from what getter() says when the tween starts to `end` (the type follows `end`).
template <TweenableValue T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(const T&)>> setter, const T& end, float duration) {
    return Start(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

// Colours reached through a getter and setter (images, texts, materials): the whole colour, or only
// its alpha, leaving red, green and blue to whoever else sets them. Widgets and the camera wrap these
// and To<float> (fill amount, field of view) with their own target and link.
Tween DOColor(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to,
              float duration);
Tween DOFade(std::function<Color()> getter, std::function<void(const Color&)> setter, float alpha,
             float duration);

// Counts from `from` to `to`, handing each value to onValue (numbers shown in texts).
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);

// Calls fn after `seconds`; by default in real time, so it also runs while the game is paused.
Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled = true);

Sequence NewSequence();

// Hops from the current value to `end`: `jumps` parabolas of height `power` on the y axis.
Tween Jump(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, const Vec3& end,
           float power, int jumps, float duration);
Tween Jump(std::function<Vec2()> getter, std::function<void(const Vec2&)> setter, const Vec2& end,
           float power, int jumps, float duration);

// Swings the value by `punch` and back, `vibrato` times, ending where it started.
Tween Punch(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, const Vec3& punch,
            float duration, float vibrato = 10, float elasticity = 1);
Tween Punch(std::function<Vec2()> getter, std::function<void(const Vec2&)> setter, const Vec2& punch,
            float duration, float vibrato = 10, float elasticity = 1);

// The animations whose target or link is `key` ("kill the animations of this object").
int Kill(const void* key, bool complete = false);
// Every running animation.
int KillAll(bool complete = false);
bool IsTweening(const void* key);
size_t ActiveCount();
size_t PlayingCount();

}  // namespace Engine::Tweens
