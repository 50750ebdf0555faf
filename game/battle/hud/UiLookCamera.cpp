/*
 * Each frame turns the object by the main camera's position, or leaves it as it is without a
 * camera.
 */
#include "game/battle/hud/UiLookCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/EulerAngles.h"
#include "engine/core/GameObject.h"

namespace Vexlore {

void UiLookCamera::Update() {
    const Engine::Camera* cam = Engine::Camera::main();
    if (!cam) return;
    Engine::Transform& t = transform();
    const Engine::Vec3 own = t.position();
    const Engine::Vec3 eye = cam->transform().position();
    if (lockZ) {
        const Engine::Vec3 forward(0, own.y - eye.y, own.z - eye.z);
        // A zero vector gives no direction, so the rotation stays when both share y and z.
        if (glm::dot(forward, forward) > 0) t.SetRotation(Engine::LookRotation(forward));
    } else {
        t.LookAt(eye);
    }
}

}  // namespace Vexlore
