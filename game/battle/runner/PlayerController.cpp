/*
 * Sets up the runner when the battle loads and then drives its run, its jump and its
 * invincibility. Awake publishes the runner for others to find, and Start takes in the cards
 * already placed under it. From then on Update looks only for card picks, while Movement waits to
 * be called from outside and does nothing until canMove is set. The jump and the invincibility are
 * routines that run beside Movement: the jump writes only the height and Movement leaves the
 * height as it is, so the two can share one transform.
 */
#include "game/battle/runner/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EulerAngles.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/visual/Material.h"
#include "game/battle/level/GameController.h"
#include "game/battle/links/RunnerUiLinks.h"
#include "game/battle/track/Obstacle.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {
Engine::Ref<PlayerController>& Current() {
    static Engine::Ref<PlayerController> instance;
    return instance;
}
constexpr float kDegToRad = 3.14159265358979f / 180.f;
}  // namespace

RunnerUiLinks& RunnerUiLinks::Get() {
    return Engine::World::Current().Extension<RunnerUiLinks>();
}

PlayerController* PlayerController::Instance() {
    return Current().get();
}

// The copy constructor copies every reference as it stands, so a fresh clone still points at the
// original's hand, figure and cards. Remapping turns these to the clone's own objects; without it
// the clone would move the original's parts.
void PlayerController::OnCloned(const Engine::CloneMap& map) {
    map.Remap(cardPlayer);
    map.Remap(cards);
    map.Remap(cardFirstPos);
    map.Remap(modelSteve);
    map.Remap(handAnim);
    map.Remap(playerHandRender);
    map.Remap(camera);
    map.Remap(dragToUnit);
    map.Remap(fxCollectCoin);
    map.Remap(touchFieldCanvas);
    for (auto& c : listCard) map.Remap(c);
    // Animations and routines belong to the original.
    move1.clear();
    rotate1.clear();
    move2.clear();
    rotate2.clear();
    dragToUnitMove = {};
    isJumping = false;
    isInvicible = false;
}

void PlayerController::Awake() {
    Current() = this;
    BattleLinks& links = BattleLinks::Get();
    links.runner.Install(this);
    // The runner holds the configuration; a battle set up without one keeps what it has.
    if (dataConfig) links.dataConfig = dataConfig;
}

// Each enabling holds the runner still, so canMove has to be set again afterwards before Movement
// does anything.
void PlayerController::OnEnable() {
    canMove = false;
}

void PlayerController::OnDestroy() {
    BattleLinks::Get().runner.Uninstall(this);
}

const DataConfig& PlayerController::Config() const {
    return dataConfig ? *dataConfig : BattleLinks::Config();
}

void PlayerController::Start() {
    // Cards placed under the runner by the designer are already in the hand.
    std::vector<Card*> placed;
    for (Engine::Transform* child : transform().children())
        if (child->gameObject()->activeSelf())
            if (Card* c = child->gameObject()->GetComponent<Card>()) placed.push_back(c);
    // The children are gathered first and moved in a second pass, because SetParent changes the
    // very child list the first loop walks.
    for (Card* c : placed) {
        if (Engine::GameObject* shadow = c->fakeShadow.get()) shadow->SetActive(false);
        listCard.emplace_back(c);
        if (cards) c->transform().SetParent(cards.get());
        numCardOwn += 1;
    }
    SetHandCollidersEnabled(false);
}

void PlayerController::Update() {
    PickCards();
}

// With a border of 3.5, a press at pixel 400 while the runner stood at x = 1 and a pointer now at
// 500 give 1 + 100 * 0.03 = 4, held to 3.5. The border must not be negative, since std::clamp
// needs its low end at or under its high end.
float PlayerController::AimedX(float pointerX) const {
    return std::clamp(firstPlayerPos.x + (pointerX - firstPosX) * kPixelToWorld, -border, border);
}

void PlayerController::Movement() {
    if (!canMove) return;
    Engine::Transform& t = transform();
    // The run starts on a drag, whose press came before the runner was moving: without this the
    // first aim would be measured from pixel 0 and throw the runner to the edge.
    if (!runStarted_) {
        runStarted_ = true;
        firstPosX = Engine::Input::mousePosition().x;
        firstPlayerPos = t.position();
    }
    // Each new press measures from its own pixel and from where the runner is now, so lifting the
    // finger and pressing elsewhere does not throw the runner sideways.
    if (Engine::Input::GetMouseButtonDown(0)) {
        if (GameController* battle = GameController::Instance()) battle->ChangeState(GameState::Running);
        Profile::SetIsPlayed(true);
        firstPosX = Engine::Input::mousePosition().x;
        firstPlayerPos = t.position();
    }
    const float dt = Engine::Time::deltaTime();
    // At 50 units per second squared, a speed of 10 is reached from rest in 0.2 seconds.
    currentSpeed = std::min(currentSpeed + kAcceleration * dt, speed);
    if (Engine::GameObject* figure = modelSteve.get())
        if (auto* animator = figure->GetComponent<Engine::Animator>())
            if (animator->currentStateName() != "Run" && animator->HasState("Run")) animator->Play("Run");

    const Engine::Vec3 p = t.position();
    const float aimed = AimedX(Engine::Input::mousePosition().x);
    // The clamp keeps a long frame from overshooting the aim: at a redirectionSpeed of 10, any
    // frame over 0.1 seconds counts as the whole way.
    des = Engine::Vec3(p.x + (aimed - p.x) * std::clamp(dt * redirectionSpeed, 0.f, 1.f), p.y, p.z);
    if (Engine::Transform* hand = cardPlayer.get()) hand->SetRotation(Engine::Euler(0, 0, p.x * kHandTilt));
    // Only a quarter of the step is applied each frame, sideways and forward alike, so a
    // currentSpeed of 10 moves the runner 2.5 units per second. ReachEnd clears isControl, which
    // leaves the position to its tweens.
    if (isControl)
        t.SetPosition(Engine::Vec3(p.x + (des.x - p.x) * 0.25f, p.y + (des.y - p.y) * 0.25f,
                                   p.z + (des.z + currentSpeed * dt - p.z) * 0.25f));
}

void PlayerController::Jump() {
    if (isJumping) return;
    isJumping = true;
    const float start = transform().position().y;
    StartRoutine(JumpRoutine(start, start + jumpForce));
}

Engine::Routine PlayerController::JumpRoutine(float start, float target) {
    const float rise = jumpDuration / 2, fall = jumpDuration / 2;
    auto setY = [this](float y) {
        Engine::Vec3 p = transform().position();
        p.y = y;
        transform().SetPosition(p);
    };
    // The sine makes the rise fast at first and slow at the top. With a jumpForce of 5.5 and a
    // rise of 0.5 seconds, the runner is about 3.9 units up after 0.25 seconds.
    for (float t = 0; t < rise;) {
        t += Engine::Time::deltaTime();
        setY(start + (target - start) * std::clamp(std::sin(t / rise * 90 * kDegToRad), 0.f, 1.f));
        co_await Engine::NextFrame();
    }
    // The last rising frame can run a little past its time and end just under the target, so the
    // fall starts from the height really reached and shows no jerk.
    const float fallStart = transform().position().y;
    for (float t = 0; t < fall;) {
        t += Engine::Time::deltaTime();
        setY(fallStart + (start - fallStart) * std::clamp(1 - std::cos(t / fall * 90 * kDegToRad), 0.f, 1.f));
        co_await Engine::NextFrame();
    }
    // Lands exactly on the starting height whatever rounding the loops left, and also when
    // jumpDuration is 0 and neither loop runs.
    setY(start);
    isJumping = false;
}

void PlayerController::StartInvincible() {
    if (gameObject()->activeInHierarchy()) StartRoutine(Invincible());
}

Engine::Routine PlayerController::Invincible() {
    if (isInvicible) co_return;
    isInvicible = true;
    ActiveAllObstacle(false);
    // A hair under the duration, so float sums do not add a blink (five blinks over 1 s).
    for (float t = 0; t < invicibleDuration - 1e-4f; t += 2 * effectShineDuration) {
        SetHandPlayerShini(true);
        co_await Engine::Seconds(effectShineDuration);
        SetHandPlayerShini(false);
        co_await Engine::Seconds(effectShineDuration);
        // With no blink length the loop's time would never advance, so one pass is all it gets.
        if (effectShineDuration <= 0) break;
    }
    SetHandPlayerShini(false);
    ActiveAllObstacle(true);
    isInvicible = false;
}

void PlayerController::SetHandPlayerShini(bool shine) {
    if (Engine::MeshRenderer* hand = playerHandRender.get())
        hand->material.SetFloat(Engine::Material::kShininess, shine ? holdShini : defaultShini);
}

void PlayerController::ActiveAllObstacle(bool val) {
    // The scene is searched once, on the first call; later calls reuse the list and skip entries
    // that have gone.
    if (!obstaclesFilled_) {
        obstaclesFilled_ = true;
        for (Obstacle* o : Engine::FindObjectsOfType<Obstacle>(true)) obstacles.emplace_back(o);
    }
    for (const auto& o : obstacles)
        if (Obstacle* obstacle = o.get())
            if (Engine::Collider* c = obstacle->collider.get()) c->SetEnabled(val);
}

void PlayerController::SetHandCollidersEnabled(bool enabled) {
    // Hand cards ride on the runner's body: while running their colliders would meet the track's
    // pick-ups a second time, so they only take part in picking once the battle starts.
    for (const auto& c : listCard)
        if (Card* card = c.get())
            for (Engine::Collider* col : card->gameObject()->GetComponentsInChildren<Engine::Collider>(true))
                col->SetEnabled(enabled);
}

}  // namespace Vexlore
