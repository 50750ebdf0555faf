/*
 * Builds the tweens that move, turn and scale a transform. Each public function pairs a getter and
 * a setter over the transform with a tween object, and the shared helper at the top starts it,
 * keys it to the transform and links it to the game object. The caller gets back only a handle;
 * the work happens later, as the manager advances the tween and it reads and writes through that
 * pair. No state is kept here: the moving value lives in the transform itself.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {
namespace {

Tween Own(Transform& t, std::unique_ptr<TweenCore> tween) {
    // The core is handed over here, so only the handle is used from now on. The target is the
    // transform's own address, which a kill by key compares as a plain pointer.
    Tween handle = Start(std::move(tween)).SetTarget(&t);
    // The getters and setters hold a raw Transform pointer. For a tween outside a sequence, the
    // manager's update checks this link before advancing it, so they are not run once the object
    // is gone. Without a game object no link is made, and the transform must outlive the tween.
    if (GameObject* go = t.gameObject()) handle.SetLink(go);
    return handle;
}

// T comes first so that callers can name it and leave the getter and setter types to be deduced.
template <class T, class Get, class Set>
Tween Value(Transform& t, Get get, Set set, const T& end, float duration) {
    return Own(t, std::make_unique<ValueTween<T>>(get, set, end, duration));
}

// One axis of a position; the other two keep whatever they are at each step.
template <int Axis>
Tween MoveAxis(Transform& t, float to, float duration, bool local) {
    // The lambdas run long after this call has returned, so they capture the pointer and the flag
    // by value.
    Transform* tr = &t;
    auto get = [tr, local] { return (local ? tr->localPosition() : tr->position())[Axis]; };
    auto set = [tr, local](const float& v) {
        // Read afresh at each step because the setters take a whole vector. At (1, 2, 3) an x step
        // to 4 writes (4, 2, 3); if another tween has since moved y to 7, it writes (4, 7, 3).
        Vec3 p = local ? tr->localPosition() : tr->position();
        p[Axis] = v;
        local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
    };
    return Value<float>(t, get, set, to, duration);
}

// The space is fixed when the pair is made. A getter and its setter must be given the same flag,
// or a world value would be written back as a local one.
std::function<Vec3()> PositionGetter(Transform* tr, bool local) {
    return [tr, local] { return local ? tr->localPosition() : tr->position(); };
}
std::function<void(const Vec3&)> PositionSetter(Transform* tr, bool local) {
    return [tr, local](const Vec3& p) { local ? tr->SetLocalPosition(p) : tr->SetPosition(p); };
}
std::function<Quat()> RotationGetter(Transform* tr, bool local) {
    return [tr, local] { return local ? tr->localRotation() : tr->rotation(); };
}
std::function<void(const Quat&)> RotationSetter(Transform* tr, bool local) {
    return [tr, local](const Quat& q) { local ? tr->SetLocalRotation(q) : tr->SetRotation(q); };
}
std::function<Vec3()> ScaleGetter(Transform* tr) {
    return [tr] { return tr->localScale(); };
}
// Replaces the scale rather than adding to it, so of two tweens running on one transform's scale,
// the later write in a frame wins.
std::function<void(const Vec3&)> ScaleSetter(Transform* tr) {
    return [tr](const Vec3& s) { tr->SetLocalScale(s); };
}

}  // namespace

Tween DOMove(Transform& t, Vec3 to, float duration) {
    return Value<Vec3>(t, PositionGetter(&t, false), PositionSetter(&t, false), to, duration);
}
// Can run beside the y and z versions, since each writes back the other axes as it finds them. A
// DOMove running at the same time sets all three and would overwrite this one.
Tween DOMoveX(Transform& t, float to, float duration) {
    return MoveAxis<0>(t, to, duration, false);
}
Tween DOMoveY(Transform& t, float to, float duration) {
    return MoveAxis<1>(t, to, duration, false);
}
Tween DOMoveZ(Transform& t, float to, float duration) {
    return MoveAxis<2>(t, to, duration, false);
}

Tween DOLocalMove(Transform& t, Vec3 to, float duration) {
    return Value<Vec3>(t, PositionGetter(&t, true), PositionSetter(&t, true), to, duration);
}
Tween DOLocalMoveX(Transform& t, float to, float duration) {
    return MoveAxis<0>(t, to, duration, true);
}
Tween DOLocalMoveY(Transform& t, float to, float duration) {
    return MoveAxis<1>(t, to, duration, true);
}
Tween DOLocalMoveZ(Transform& t, float to, float duration) {
    return MoveAxis<2>(t, to, duration, true);
}

Tween DORotate(Transform& t, Vec3 toDegrees, float duration, RotateMode mode) {
    return Own(t, std::make_unique<RotateTween>(RotationGetter(&t, false), RotationSetter(&t, false),
                                                toDegrees, duration, mode));
}
Tween DOLocalRotate(Transform& t, Vec3 toDegrees, float duration, RotateMode mode) {
    return Own(t, std::make_unique<RotateTween>(RotationGetter(&t, true), RotationSetter(&t, true), toDegrees,
                                                duration, mode));
}
// A quaternion holds an orientation, not a count of turns: 360 degrees is the same end as 0. The
// Euler versions take a mode as well.
Tween DORotateQuaternion(Transform& t, Quat to, float duration) {
    return Value<Quat>(t, RotationGetter(&t, false), RotationSetter(&t, false), to, duration);
}
Tween DOLocalRotateQuaternion(Transform& t, Quat to, float duration) {
    return Value<Quat>(t, RotationGetter(&t, true), RotationSetter(&t, true), to, duration);
}

Tween DOScale(Transform& t, float to, float duration) {
    // The explicit Vec3 selects the other overload; passing the float on would call this function
    // again without end.
    return DOScale(t, Vec3(to), duration);
}
Tween DOScale(Transform& t, Vec3 to, float duration) {
    return Value<Vec3>(t, ScaleGetter(&t), ScaleSetter(&t), to, duration);
}

Tween DOJump(Transform& t, Vec3 to, float power, int jumps, float duration) {
    // The jump tween takes its duration last, while the punch tweens take it before vibrato.
    // Numbers convert silently, so a swapped pair would still compile.
    return Own(t, std::make_unique<JumpTween<Vec3>>(PositionGetter(&t, false), PositionSetter(&t, false), to,
                                                    power, jumps, duration));
}
Tween DOLocalJump(Transform& t, Vec3 to, float power, int jumps, float duration) {
    return Own(t, std::make_unique<JumpTween<Vec3>>(PositionGetter(&t, true), PositionSetter(&t, true), to,
                                                    power, jumps, duration));
}

Tween DOPunchScale(Transform& t, Vec3 punch, float duration, float vibrato, float elasticity) {
    return Own(t, std::make_unique<PunchTween<Vec3>>(ScaleGetter(&t), ScaleSetter(&t), punch, duration,
                                                     vibrato, elasticity));
}
Tween DOPunchScale(Transform& t, float punch, float duration, float vibrato, float elasticity) {
    return DOPunchScale(t, Vec3(punch), duration, vibrato, elasticity);
}
Tween DOPunchPosition(Transform& t, Vec3 punch, float duration, float vibrato, float elasticity) {
    // Works on the local position, unlike DOMove and DOJump, so the punch is an offset in the
    // parent's space.
    return Own(t, std::make_unique<PunchTween<Vec3>>(PositionGetter(&t, true), PositionSetter(&t, true),
                                                     punch, duration, vibrato, elasticity));
}
Tween DOPunchRotation(Transform& t, Vec3 punchDegrees, float duration, float vibrato, float elasticity) {
    // The punch is given in degrees, but the rotation is read and written as a local quaternion.
    return Own(t, std::make_unique<PunchRotateTween>(RotationGetter(&t, true), RotationSetter(&t, true),
                                                     punchDegrees, duration, vibrato, elasticity));
}

}  // namespace Engine::Tweens
