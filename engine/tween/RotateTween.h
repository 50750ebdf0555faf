#pragma once
// Rotation towards Euler angles (degrees), in one of four ways of getting there.
#include <functional>

#include "engine/base/Math.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

enum class RotateMode {
    Fast,           // shortest way to the end rotation
    FastBeyond360,  // blends the Euler angles themselves, so 360 is a full turn
    WorldAxisAdd,   // turns by the angles about the fixed axes (always an offset)
    LocalAxisAdd,   // turns by the angles about the object's own axes (always an offset)
};

class RotateTween : public TweenCore {
public:
    using Getter = std::function<Quat()>;
    using Setter = std::function<void(const Quat&)>;

    RotateTween(Getter getter, Setter setter, const Vec3& endDegrees, float seconds, RotateMode mode);

protected:
    void Startup() override;
    void Render(int fromLoop, float fromPos, int toLoop, float toPos, bool fromStart) override;

private:
    Getter getter_;
    Setter setter_;
    Vec3 end_;
    RotateMode mode_;
    Quat startRotation_{1, 0, 0, 0};
    Quat endRotation_{1, 0, 0, 0};
    Vec3 startEuler_{0, 0, 0};
};

// Swings a rotation by Euler angles about its own axes and back (see PunchShape).
class PunchRotateTween : public TweenCore {
public:
    using Getter = std::function<Quat()>;
    using Setter = std::function<void(const Quat&)>;

    PunchRotateTween(Getter getter, Setter setter, const Vec3& punchDegrees, float seconds, float vibrato,
                     float elasticity);

protected:
    void Startup() override { start_ = getter_(); }
    void Render(int fromLoop, float fromPos, int toLoop, float toPos, bool fromStart) override;

private:
    Getter getter_;
    Setter setter_;
    Vec3 punch_;
    float vibrato_;
    float elasticity_;
    Quat start_{1, 0, 0, 0};
};

}  // namespace Engine
