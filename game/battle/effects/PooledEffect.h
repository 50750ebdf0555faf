#pragma once
// Effects that repeat through a fight (hits, deaths, blocks, reflections) come from the template
// pool: a copy plays where it is put and goes back to the pool when its burst has played, so a long
// fight keeps reusing the same few objects. A crowd of thousands hitting at once reuses its
// oldest sparks rather than making more.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vexlore::PooledEffect {

// Copies of one effect at a time, at most; past that, the oldest one still showing is taken.
inline constexpr int kMaxCopies = 32;

// A copy of `templ` as a child of `at`, at its position; null without a template.
Engine::GameObject* Spawn(const Engine::Ref<Engine::GameObject>& templ, Engine::Transform& at);
// The same, lifted by `lift` and moved `reach` toward the camera (both times the unit's scale), so
// that a flash shows over the unit and in front of it rather than inside its body.
Engine::GameObject* SpawnFacingCamera(const Engine::Ref<Engine::GameObject>& templ, Engine::Transform& at,
                                      float reach, float lift);

}  // namespace Vexlore::PooledEffect
