/*
 * Free functions that find the world through the object itself and pass the work on to it, or to
 * detail::Clone for copies. The destroying calls and KeepAcrossScenes ignore null.
 */
#include "engine/core/Objects.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"

namespace Engine {

void Destroy(GameObject* object) {
    if (object) object->world().MarkForDestroy(*object);
}
void Destroy(Component* component) {
    // A component attached to no object has no world to ask, so the call does nothing.
    if (component && component->gameObject()) component->gameObject()->world().MarkForDestroy(*component);
}
void DestroyImmediate(GameObject* object) {
    if (object) object->world().DestroyNow(*object);
}
void DestroyImmediate(Component* component) {
    if (component && component->gameObject()) component->gameObject()->world().DestroyNow(*component);
}

void KeepAcrossScenes(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform().root()->gameObject();
    if (!root->scene()) {
        Log::Warning("KeepAcrossScenes: '" + root->name + "' is a template, not a scene object");
        return;
    }
    World& w = root->world();
    // The whole hierarchy moves, even when a child was passed in.
    w.MoveToScene(*root, w.PersistentScene());
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    // Null position and rotation tell Clone to keep the source's pose.
    return detail::Clone(original, parent, nullptr, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    return detail::Clone(original, parent, &position, &rotation, nullptr);
}

}  // namespace Engine
