/*
 * Makes one coloured primitive as a named child at a local position; the size goes into the
 * renderer's mesh scale, so the object's own transform scale stays untouched.
 */
#include "content/battle/PrimitivePart.h"

#include "engine/core/GameObject.h"

namespace Vexlore::Content {

Engine::GameObject* PrimitivePart(const std::string& name, Engine::Transform& parent,
                                  Engine::PrimitiveType shape, Engine::Color color, Engine::Vec3 at,
                                  Engine::Vec3 size) {
    Engine::GameObject* go = Engine::GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    go->AddComponent<Engine::MeshRenderer>(shape, color)->meshScale = size;
    return go;
}

}  // namespace Vexlore::Content
