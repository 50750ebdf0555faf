#pragma once
// The gameplay camera through a level: it trails the runner on the track, is placed over the field
// by the runner's end sequence, and during combat re-frames every few seconds so that every living
// unit fits in view. Cards and the start of combat can widen its field of view.
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/battle/links/BattleLinks.h"

namespace Vexlore {

class PlayerBase;

class CameraController : public Engine::Behaviour, public BattleCameraLink {
public:
    // Set when the object is created.
    static CameraController* Instance();

    Engine::Ref<Engine::Camera> cam;
    // What the camera trails while running (the runner).
    Engine::Ref<Engine::Transform> target;
    // Camera position - target position, taken when the camera starts; framing recomputes its z.
    Engine::Vec3 offset{0, 0, 0};
    float zoomMultiplier = 1;
    float realmingTime = 0;
    float TimeChange = 3;
    float targetMargin = 5;
    float minSize = 5, maxSize = 20;
    Engine::Ref<Engine::GameObject> DummyTarget;
    bool isFraming = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

    void FrameTargets(const std::vector<PlayerBase*>& targets, float transitionTime) override;
    void SetTarget(Engine::Transform* t) override { target = t; }
    // Moves to `position` and turns to look down at 40 degrees, both over 2 s.
    void TurnCameratoFixedStragetyStage(Engine::Vec3 position);
    // Widens (or narrows) the field of view by `fov` degrees over 1 s.
    void ChangeFieldOfView(float fov);
    // Keeps a framing destination at least 5 above the end marker.
    Engine::Vec3 EnsureCameraAboveEndObject(Engine::Vec3 position) const;

    // The moved transform: the camera's, or the rig's without one.
    Engine::Transform& CamTransform() const;

    static constexpr float kFollowRate = 3;
    static constexpr float kStrategyPitch = 40;
    static constexpr float kStrategyMoveTime = 2;
    static constexpr float kFieldOfViewTime = 1;
};

}  // namespace Vexlore
