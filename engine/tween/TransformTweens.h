#pragma once
// Shortcuts that animate a transform. Each is linked to the transform's object, so it stops by
// itself when the object is destroyed, and targets the transform, so Tweens::Kill(&transform) or
// Tweens::Kill(gameObject) stops it.
#include "engine/base/Math.h"
#include "engine/tween/RotateTween.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Engine::Tweens {

Tween DOMove(Transform& t, Vec3 to, float duration);
Tween DOMoveX(Transform& t, float to, float duration);
Tween DOMoveY(Transform& t, float to, float duration);
Tween DOMoveZ(Transform& t, float to, float duration);
Tween DOLocalMove(Transform& t, Vec3 to, float duration);
Tween DOLocalMoveX(Transform& t, float to, float duration);
Tween DOLocalMoveY(Transform& t, float to, float duration);
Tween DOLocalMoveZ(Transform& t, float to, float duration);

// Euler angles in degrees.
Tween DORotate(Transform& t, Vec3 toDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, Vec3 toDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& t, Quat to, float duration);
Tween DOLocalRotateQuaternion(Transform& t, Quat to, float duration);

// Local scale.
Tween DOScale(Transform& t, float to, float duration);
Tween DOScale(Transform& t, Vec3 to, float duration);

// Hops to `to` (world or local position): `jumps` arcs of height `power`.
Tween DOJump(Transform& t, Vec3 to, float power, int jumps, float duration);
Tween DOLocalJump(Transform& t, Vec3 to, float power, int jumps, float duration);

// Swing out by `punch` and back, ending where they began (local scale, position, rotation).
Tween DOPunchScale(Transform& t, Vec3 punch, float duration, float vibrato = 10, float elasticity = 1);
Tween DOPunchScale(Transform& t, float punch, float duration, float vibrato = 10, float elasticity = 1);
Tween DOPunchPosition(Transform& t, Vec3 punch, float duration, float vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform& t, Vec3 punchDegrees, float duration, float vibrato = 10,
                      float elasticity = 1);

}  // namespace Engine::Tweens
