#pragma once
// The magic circle's content pack: on the Gameplay scene, the circle itself (its trigger volume and
// its look), the ground its follow ray lands on, the battle HUD (power bar, the HUD controller with
// its start prompt, blocker and level-1 drag hint) and the spell, effect and pick-up templates.

namespace Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Engine

namespace Vexlore {
class Gameplay;
class MagicCircle;
}  // namespace Vexlore

namespace Vexlore::Content {

// The layer of the ground the circle's ray hits, named "Ground".
inline constexpr int kGroundLayer = 8;

void RegisterCircleScenes();
void ExtendGameplayWithCircle(Engine::Scene& scene);

// Builds the spell, effect and card pick-up templates once per world and puts them in the
// battle's templates.
void InstallCircleTemplates();
// The circle (inactive, as between drags) under `parent`.
MagicCircle* BuildMagicCircle(Engine::Transform* parent);
// A wide flat collider on the ground layer under `parent`.
Engine::GameObject* BuildCircleGround(Engine::Transform* parent);
// The power bar inside the gameplay's battle HUD, and the HUD controller on a canvas of its own
// with the start area (whose drag starts the run), the start prompt, the blocker and the drag hint.
void BuildBattleHud(Gameplay& gameplay, MagicCircle* circle, Engine::Transform* parent);
// The start area of a Gameplay root built by this pack (the runner's touchFieldCanvas), or null.
Engine::GameObject* StartAreaOf(const Gameplay& gameplay);

}  // namespace Vexlore::Content
