#pragma once
// The small pieces every track object is made of: a plain node, a primitive, a prop figure from
// assets/models/props.json and a trigger box.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/visual/MeshRenderer.h"

namespace Vexlore::Content::TrackParts {

inline Engine::GameObject* Node(const std::string& name, Engine::Transform& parent,
                                Engine::Vec3 at = Engine::Vec3(0)) {
    Engine::GameObject* go = Engine::GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    return go;
}

inline Engine::GameObject* Shape(const std::string& name, Engine::Transform& parent,
                                 Engine::PrimitiveType shape, Engine::Color color, Engine::Vec3 at,
                                 Engine::Vec3 size) {
    Engine::GameObject* go = Node(name, parent, at);
    go->AddComponent<Engine::MeshRenderer>(shape, color)->meshScale = size;
    return go;
}

// A prop figure (its name in props.json) drawn at `at` under `parent`, `scale` times its size;
// `accent` paints its accent parts (a gate's glow, a castle's walls).
inline Engine::GameObject* Figure(const std::string& name, Engine::Transform& parent,
                                  const std::string& model, Engine::Vec3 at = Engine::Vec3(0),
                                  float scale = 1, Engine::Color accent = {1, 1, 1, 1}) {
    Engine::GameObject* go = Node(name, parent, at);
    auto* figure = go->AddComponent<Engine::MeshRenderer>();
    figure->model = model;
    figure->modelAccent = accent;
    figure->meshScale = Engine::Vec3(scale);
    return go;
}

inline Engine::BoxCollider* Trigger(Engine::GameObject& go, Engine::Vec3 size, Engine::Vec3 center) {
    auto* box = go.AddComponent<Engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->center = center;
    return box;
}

}  // namespace Vexlore::Content::TrackParts
