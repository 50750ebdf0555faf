#pragma once
// The battle's stand-in models are built from primitive parts: a box, sphere, cylinder or capsule
// of one colour under a parent.
#include <string>

#include "engine/base/Math.h"
#include "engine/visual/MeshRenderer.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Vexlore::Content {

// A child of `parent` named `name` at local position `at`, drawn as `shape` of `size` in `color`.
Engine::GameObject* PrimitivePart(const std::string& name, Engine::Transform& parent,
                                  Engine::PrimitiveType shape, Engine::Color color, Engine::Vec3 at,
                                  Engine::Vec3 size);

}  // namespace Vexlore::Content
