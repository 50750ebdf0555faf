#pragma once
// The running half's content pack: on the Gameplay scene the runner with its hand and the camera
// rig, the hand card template, and the gates, traps and pick-ups the level templates' track
// objects become (the level's track factory), with the rolling bomb and the break effect.

namespace Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Engine

namespace Vexlore {
class Card;
class CameraController;
class PlayerController;
struct TrackObjectData;
}  // namespace Vexlore

namespace Vexlore::Content {

// The layer of the hand cards' faces, named "Card"; the runner picks cards by ray on it.
inline constexpr int kCardLayer = 9;

// Puts the track factory in place and extends the Gameplay scene.
void RegisterRunnerScenes();
void ExtendGameplayWithRunner(Engine::Scene& scene);

// Built once per world (templates outlive every Gameplay load).
struct RunnerTemplates {
    Card* card = nullptr;
    Engine::GameObject* rollingBomb = nullptr;
    Engine::GameObject* effectDestroyObstacle = nullptr;
    static const RunnerTemplates& Current();
};

// The card template: face (sprite, name and count, trigger tagged "Card" on the card layer) with
// its float animation, the shadow on the track, the glow and the burst.
Card* BuildCardTemplate();
// The same parts on a given root (a card lying on a level's track).
Card* BuildCard(Engine::GameObject* root);
// The runner, live under `parent`, with `card` as the template it deals.
PlayerController* BuildRunner(Engine::Transform* parent, Card* card);
// The main camera on its rig, trailing `runner`.
CameraController* BuildCameraRig(Engine::Transform* parent, PlayerController& runner);

// One track object of a level template under `track` (TrackContent.cpp); a bad entry is logged
// and leaves a marker.
Engine::GameObject* BuildTrackObject(const TrackObjectData& object, Engine::Transform& track);

}  // namespace Vexlore::Content
