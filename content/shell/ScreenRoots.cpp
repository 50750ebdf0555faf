/*
 * Creates a screen's single root object, named after its scene and carrying a Scene behaviour,
 * either on a canvas with sorting order 10 or on a bare object.
 */
#include "content/UiKit.h"
#include "content/shell/ShellContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/navigation/Scene.h"

namespace Vexlore::Content {

void BuildScreenRoot(Engine::Scene& scene, bool withCanvas) {
    Engine::GameObject* root =
        withCanvas ? MakeCanvas(scene.name(), 10)->gameObject() : Engine::GameObject::Create(scene.name());
    root->AddComponent<Vexlore::Scene>();
}

}  // namespace Vexlore::Content
