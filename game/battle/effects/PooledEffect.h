#pragma once
// Effects that repeat through a fight (hits, deaths, blocks, reflections) come from the template
// pool: a copy plays where it is put and goes back to the pool when its burst has played, so a long
// fight keeps reusing the same few objects.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vexlore::PooledEffect {

// A copy of `templ` as a child of `at`, at its position; null without a template.
Engine::GameObject* Spawn(const Engine::Ref<Engine::GameObject>& templ, Engine::Transform& at);
// The same, moved `reach` (times the unit's scale) from `at` toward the camera, so that the flash
// shows in front of the unit's body rather than inside it.
Engine::GameObject* SpawnFacingCamera(const Engine::Ref<Engine::GameObject>& templ, Engine::Transform& at,
                                      float reach);

}  // namespace Vexlore::PooledEffect
