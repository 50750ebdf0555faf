/*
 * Moves the battle camera according to the state of the game. While running, LateUpdate eases it
 * toward the target plus an offset; in combat it calls the battle's UpdateCamera at intervals
 * instead. FrameTargets works out a box around the given units, points target at a dummy object in
 * its centre, and tweens the camera to a place from which the box fits. Both paths share target
 * and offset, so framing replaces the values that following uses. isFraming turns away new framing
 * requests until the move completes.
 */
#include "game/battle/hud/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraTweens.h"
#include "engine/core/EulerAngles.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/units/PlayerBase.h"

namespace Vexlore {
namespace {
Engine::Ref<CameraController>& Current() {
    static Engine::Ref<CameraController> instance;
    return instance;
}
constexpr float kDegToRad = 3.14159265358979f / 180.f;

// The level held by Gameplay comes first; Level's own instance is used only when there is none.
Level* LevelInPlay() {
    if (Gameplay* gameplay = Gameplay::Instance())
        if (Level* level = gameplay->Level.get()) return level;
    return Level::Instance();
}
}  // namespace

CameraController* CameraController::Instance() {
    return Current().get();
}

void CameraController::Awake() {
    Current() = this;
    if (!cam) cam = GetComponent<Engine::Camera>();
    BattleLinks::Get().camera.Install(this);
}

void CameraController::OnDestroy() {
    BattleLinks::Get().camera.Uninstall(this);
}

void CameraController::OnCloned(const Engine::CloneMap& map) {
    map.Remap(cam);
    map.Remap(target);
    map.Remap(DummyTarget);
    // The tween that clears the flag belongs to the source, so a copy made in the middle of a move
    // would otherwise refuse framing from then on.
    isFraming = false;
}

Engine::Transform& CameraController::CamTransform() const {
    if (Engine::Camera* c = cam.get()) return c->transform();
    return transform();
}

void CameraController::Start() {
    if (Engine::Transform* t = target.get()) offset = CamTransform().position() - t->position();
    isFraming = false;
}

void CameraController::LateUpdate() {
    GameController* battle = GameController::Instance();
    if (!battle) return;
    const float dt = Engine::Time::deltaTime();
    switch (battle->currentState()) {
        case GameState::Running:
            if (Engine::Transform* t = target.get()) {
                Engine::Transform& me = CamTransform();
                const Engine::Vec3 p = me.position();
                const Engine::Vec3 goal = t->position() + offset * zoomMultiplier;
                // Covers a part of the remaining gap each frame: at 60 frames a second, 3 / 60 =
                // 5% of it. The clamp stops a frame longer than a third of a second from
                // overshooting the goal.
                me.SetPosition(p + (goal - p) * std::clamp(dt * kFollowRate, 0.f, 1.f));
            }
            break;
        case GameState::Combat:
            realmingTime += dt;
            if (realmingTime >= TimeChange) {
                // Starts again from zero, so time beyond TimeChange is dropped rather than carried
                // over.
                realmingTime = 0;
                battle->UpdateCamera();
            }
            break;
        default:
            break;
    }
}

void CameraController::FrameTargets(const std::vector<PlayerBase*>& targets, float transitionTime) {
    if (targets.empty() || isFraming) return;
    isFraming = true;
    if (targets.size() == 1) {
        target = &targets.front()->transform();
        // Nothing moves, so nothing is left in progress to wait for.
        isFraming = false;
        return;
    }
    Engine::Vec3 lo = targets.front()->transform().position(), hi = lo;
    for (PlayerBase* unit : targets) {
        if (!unit) continue;
        const Engine::Vec3 p = unit->transform().position();
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The margin goes on both sides, so units 20 apart make a box 30 wide with the default of 5.
    lo -= Engine::Vec3(targetMargin);
    hi += Engine::Vec3(targetMargin);
    const Engine::Vec3 c = (lo + hi) * 0.5f;
    const Engine::Vec3 size = hi - lo;

    Engine::Camera* camera = cam.get();
    if (camera && camera->orthographic) {
        // The orthographic size is half the visible height. A box 30 across gives 15, while one of
        // 50 would give 25 and is held at maxSize, 20.
        const float to = std::clamp(std::max(size.x, size.z) / 2, minSize, maxSize);
        Engine::Tweens::DOOrthoSize(*camera, to, transitionTime).SetEase(Engine::Ease::Linear);
    } else {
        const float fov = camera ? camera->fieldOfView : 60.f;
        const float halfTan = std::tan(fov / 2 * kDegToRad);
        // Half the box's diagonal over the tangent of half the view angle. A box of 20 x 10 x 10
        // at 60 degrees has a diagonal of 24.5, giving about 21.2.
        float distance = std::sqrt(size.x * size.x + size.y * size.y + size.z * size.z) / (2 * halfTan);
        // A phone held upright sees less across than up and down: the box's width has to fit the
        // narrower horizontal view too.
        const float aspect = camera ? camera->aspect() : 1.f;
        // At an aspect of 0.5 the same box needs 10 / (0.577 * 0.5), about 34.6, so the width
        // decides.
        if (aspect > 0) distance = std::max(distance, size.x * 0.5f / (halfTan * aspect));
        offset.z = -distance;
        // From behind the units at the battle view's pitch, so that they stand apart on screen
        // instead of hiding one another along a flat line of sight.
        offset.y = distance * std::tan(kStrategyPitch * kDegToRad);
    }

    if (!DummyTarget) DummyTarget = Engine::GameObject::Create("CameraFramingTarget");
    DummyTarget->transform().SetPosition(c);
    // The target stays on the dummy after the move, until SetTarget or another framing changes it.
    target = &DummyTarget->transform();

    const Engine::Vec3 destination = EnsureCameraAboveEndObject(c + offset);
    Engine::Transform& me = CamTransform();
    Engine::Ref<CameraController> self(this);
    Engine::Tweens::DOMove(me, destination, transitionTime).SetEase(Engine::Ease::Linear).OnComplete([self] {
        if (CameraController* controller = self.get()) controller->isFraming = false;
    });
    // Looks at the centre from where the move ends.
    const Engine::Vec3 look = c - destination;
    // With the camera at the centre itself there is no direction to look in, so the turn is left
    // out.
    if (glm::dot(look, look) > 1e-8f)
        Engine::Tweens::DORotateQuaternion(me, Engine::LookRotation(look), transitionTime)
            .SetEase(Engine::Ease::Linear);
}

Engine::Vec3 CameraController::EnsureCameraAboveEndObject(Engine::Vec3 position) const {
    Level* level = LevelInPlay();
    Engine::Transform* end = level ? level->endObj.get() : nullptr;
    if (!end) return position;
    const Engine::Vec3 e = end->position();
    // Never below the end marker's height + 5. The camera is not pulled forward past the marker:
    // that would put it inside the fight, closer than the distance that frames every unit.
    position.y = std::max(position.y, e.y + 5);
    return position;
}

void CameraController::TurnCameratoFixedStragetyStage(Engine::Vec3 position) {
    Engine::Transform& me = CamTransform();
    Engine::Tweens::DOMove(me, position, kStrategyMoveTime);
    Engine::Tweens::DORotate(me, Engine::Vec3(kStrategyPitch, 0, 0), kStrategyMoveTime);
}

void CameraController::ChangeFieldOfView(float fov) {
    // The end value is fixed at the call from the angle at that moment, so a call made during a
    // change adds to the angle reached so far.
    if (Engine::Camera* camera = cam.get())
        Engine::Tweens::DOFieldOfView(*camera, camera->fieldOfView + fov, kFieldOfViewTime);
}

}  // namespace Vexlore
