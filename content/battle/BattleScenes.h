#pragma once
// The battle's content pack: the Gameplay scene's root (the level lifecycle, the referee, the
// bullet pool and the canvas of the units' widgets) and the battle's templates handed to the
// game manager.

namespace Engine {
class Scene;
}

namespace Vexlore::Content {

void RegisterBattleScenes();
void BuildGameplayScene(Engine::Scene& scene);
// On the GameManager scene: the unit pool and the card configuration for the game manager, the
// battle's links, and the hero catalogue for the data container when nothing filled it yet.
void ExtendGameManagerScene(Engine::Scene& scene);
// Before a level reload: every unit under the level in play is reset and the pooled ones go back
// to the unit pool.
void ReturnLevelUnits();

}  // namespace Vexlore::Content
