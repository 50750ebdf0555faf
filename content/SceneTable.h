#pragma once
// The builders of the game's screens, by SceneID. Each screen has one base builder (the shell's
// minimal root until a content pack sets its own) and any number of extensions that run after it
// in the order they were added. The engine's build list asks this table at build time, so a
// change made after RegisterWithEngine still applies to the next load.
//
//   SceneTable::Set(SceneID::Gameplay, [](Engine::Scene&) { ...build the Gameplay root... });
//   SceneTable::Extend(SceneID::HomeUI, [](Engine::Scene& scene) {
//       Engine::GameObject* root = SceneTable::ScreenRoot(scene);  // add under it
//   });
//
// Everything a screen keeps must sit under its screen root (the object with the SceneBase): the
// scene manager takes the root out of the engine scene and unloads what is left. The GameManager
// scene is the exception; it stays loaded for the whole run.
#include <functional>
#include <vector>

#include "game/core/SceneID.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Vexlore::Content {

using SceneBuilder = std::function<void(Engine::Scene& scene)>;

class SceneTable {
public:
    // Replaces the screen's base builder (its extensions stay).
    static void Set(SceneID id, SceneBuilder builder);
    // Adds a builder that runs after the base one.
    static void Extend(SceneID id, SceneBuilder builder);
    // Forgets every builder and extension.
    static void Clear();
    static bool Has(SceneID id);

    // Builds the screen into `scene`: base builder, then the extensions.
    static void Build(SceneID id, Engine::Scene& scene);
    // The object holding the scene's screen root (a SceneBase), or null; for extensions.
    static Engine::GameObject* ScreenRoot(Engine::Scene& scene);

    // Puts every screen of the table into the engine's build list under its scene name.
    static void RegisterWithEngine();
};

}  // namespace Vexlore::Content
