#pragma once
// Shortcuts that animate a camera. Each targets the camera (Tweens::Kill(&camera)) and is linked to
// its object (Tweens::Kill(gameObject)); it stops by itself once the camera is destroyed.
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
}

namespace Engine::Tweens {

Tween DOFieldOfView(Camera& camera, float to, float duration);
Tween DOOrthoSize(Camera& camera, float to, float duration);

}  // namespace Engine::Tweens
