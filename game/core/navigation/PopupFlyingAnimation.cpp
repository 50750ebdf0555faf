/*
 * Moves a popup between two positions by a per-frame step. AnimateIn and AnimateOut set the time,
 * its direction and its end, then enable the component; Update advances the time, places the
 * target and, once past the end, disables the component and reports to the scene manager.
 */
#include "game/core/navigation/PopupFlyingAnimation.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Vexlore {

PopupFlyingAnimation::PopupFlyingAnimation() {
    SetEnabled(false);  // the step runs only while flying
}

PopupFlyingAnimation::PopupFlyingAnimation(const PopupFlyingAnimation& other)
    : PopupAnimation(other),
      target(other.target),
      from(other.from),
      to(other.to),
      duration(other.duration),
      _time(other._time),
      _direction(other._direction),
      _targetTime(other._targetTime) {
    // A copy starts at rest, though it takes over the time and direction of a flight under way.
    SetEnabled(false);
}

void PopupFlyingAnimation::AnimateIn() {
    // Written as a negated test so that a NaN duration is turned away too; PlaceTarget divides by
    // it.
    if (!target || !(duration > 0)) {
        ReportIn();
        return;
    }
    transform().SetLocalPosition(Engine::Vec3(from, 0));
    _time = 0;
    _direction = 1;
    _targetTime = duration;
    SetEnabled(true);
}

void PopupFlyingAnimation::AnimateOut() {
    if (!target || !(duration > 0)) {
        ReportOut();
        return;
    }
    transform().SetLocalPosition(Engine::Vec3(to, 0));
    _time = duration;
    _direction = -1;
    _targetTime = 0;
    SetEnabled(true);
}

void PopupFlyingAnimation::Update() {
    // Unscaled: a popup flies in while the game clock stands still (the consent pause).
    _time += Engine::Time::unscaledDeltaTime() * _direction;
    bool over = false;
    // Read in the direction of travel: flying out ends once the time drops below zero.
    if (_direction * _time > _targetTime) {
        // Clamped before the last placement, so the target lands exactly on `to` or `from`.
        _time = _targetTime;
        over = true;
    }
    PlaceTarget();
    if (!over) return;
    SetEnabled(false);
    if (_direction > 0)
        ReportIn();
    else
        ReportOut();
}

void PopupFlyingAnimation::PlaceTarget() {
    Engine::Transform* t = target.get();
    if (!t) return;
    // With a duration of 0.5 and _time at 0.25, u is 0.5 and k is 0.25: the target has three
    // quarters of the way to `to` behind it.
    const float u = 1.f - _time / duration;
    const float k = std::min(u * u, 1.f);
    t->SetLocalPosition(Engine::Vec3(to + (from - to) * k, 0));
}

void PopupFlyingAnimation::OnCloned(const Engine::CloneMap& map) {
    PopupAnimation::OnCloned(map);
    map.Remap(target);
}

}  // namespace Vexlore
