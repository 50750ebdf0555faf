#pragma once
// The application shell's screens: the GameManager scene with every manager, the Loading scene
// with its bar, and minimal roots for every other screen.

namespace Engine {
class Scene;
}

namespace Vexlore::Content {

void RegisterShellScenes();

void BuildGameManagerScene(Engine::Scene& scene);
void BuildLoadingScene(Engine::Scene& scene);
// A root named after the scene holding a plain Scene behaviour (and a canvas for the UI screens).
void BuildScreenRoot(Engine::Scene& scene, bool withCanvas);

}  // namespace Vexlore::Content
