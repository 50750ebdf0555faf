/*
 * Builds float tweens that read and write one camera field through a raw pointer, each passed
 * through Own before it is returned.
 */
#include "engine/camera/CameraTweens.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {
namespace {
// The getter and setter hold a plain pointer, so the link's check uses a Ref, which reads null
// once the camera is destroyed.
Tween Own(Camera& c, Tween t) {
    return t.SetTarget(&c).SetLink(static_cast<const void*>(c.gameObject()),
                                   [ref = Ref<Camera>(&c)] { return ref.get() != nullptr; });
}
}  // namespace

Tween DOFieldOfView(Camera& camera, float to, float duration) {
    Camera* c = &camera;
    return Own(camera, To<float>([c] { return c->fieldOfView; }, [c](const float& v) { c->fieldOfView = v; },
                                 to, duration));
}

Tween DOOrthoSize(Camera& camera, float to, float duration) {
    Camera* c = &camera;
    return Own(camera, To<float>([c] { return c->orthographicSize; },
                                 [c](const float& v) { c->orthographicSize = v; }, to, duration));
}

}  // namespace Engine::Tweens
