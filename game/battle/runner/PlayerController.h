#pragma once
// The runner: one figure carrying a fanned hand of battle cards down the track. It speeds up by
// itself, follows the player's sideways drag, jumps on pads, picks up cards, coins and keys, blinks
// through a short invincibility after a trap, and at the end of the track hands the battle over to
// the strategy phase and lets the player pick cards from the hand. It also holds the battle card
// configuration and the level's daily-mission counters. The class is split over:
//   PlayerController.cpp         life cycle, running, jump, invincibility, battle hooks
//   PlayerControllerHand.cpp     dealing and taking cards
//   PlayerControllerFan.cpp      the fan layout
//   PlayerControllerPickups.cpp  what the runner meets on the track
//   PlayerControllerEnd.cpp      the end of the track, card picking, the combat check, missions
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ParticleBurst.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/runner/Card.h"
#include "game/data/CardEnums.h"
#include "game/data/DataConfig.h"

namespace Vexlore {

class Obstacle;

class PlayerController : public Engine::Behaviour, public RunnerLink {
public:
    // Set when the object is created.
    static PlayerController* Instance();

    // ---- designer data ----
    // The battle card configuration the battle reads.
    std::shared_ptr<const DataConfig> dataConfig;
    Engine::Ref<Engine::Transform> cardPlayer;    // the hand: tilted while running
    Engine::Ref<Engine::Transform> cards;         // holds the card objects of the hand
    Engine::Ref<Engine::Transform> cardFirstPos;  // anchor of the fan
    Engine::Ref<Engine::GameObject> modelSteve;   // the runner's figure ("Run")
    Engine::Ref<Engine::Animator> handAnim;       // the runner's hand ("HandGetCard")
    Engine::Ref<Engine::MeshRenderer> playerHandRender;
    Engine::Ref<Engine::Camera> camera;  // picks cards by ray
    int _layerCard = 0;                  // layer mask of pickable cards
    Engine::Ref<Card> cardPrefab;
    Engine::Ref<Engine::Transform> dragToUnit;  // "drag onto a unit" hint
    Engine::Ref<Engine::ParticleBurst> fxCollectCoin;
    Engine::Ref<Engine::GameObject> touchFieldCanvas;
    float speed = 10;
    float border = 3.5f;
    float redirectionSpeed = 10;
    float jumpForce = 5.5f;
    float jumpDuration = 1;
    float invicibleDuration = 1;
    float effectShineDuration = 0.1f;
    float holdShini = 0.001f, defaultShini = 0.135f;
    bool isTutorial = false;
    float cardLengthRatio = 1;
    float cardAngle = 8;
    Engine::Vec3 offSetCamMove{0, -14, 4};
    Engine::Vec3 offSetCardEnd{0, 7.5f, -2};

    // ---- running ----
    float currentSpeed = 0;
    float firstPosX = 0;
    Engine::Vec3 firstPlayerPos{0, 0, 0};
    Engine::Vec3 des{0, 0, 0};
    bool canMove = false;
    bool isControl = true;
    bool isJumping = false;
    bool isInvicible = false;
    std::vector<Engine::Ref<Obstacle>> obstacles;

    // ---- the hand ----
    std::vector<Engine::Ref<Card>> listCard;  // left to right
    float numCardOwn = 0;
    bool isHoldCard = false;
    Engine::Ref<Card> currentCard;
    // Running layout and hint animations, killed before the next ones.
    std::vector<Engine::Tween> move1, rotate1, move2, rotate2;
    Engine::Tween dragToUnitMove;

    // ---- the level's counters ----
    int countKeyCollectOnPlay = 0;
    int timeWin = 0, timeCollectCard = 0, timeUsePlus = 0, timeUseEvolve = 0, spiderKilled = 0, timeLose = 0;

    PlayerController() = default;
    PlayerController(const PlayerController& other) = default;
    PlayerController& operator=(const PlayerController&) = delete;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCloned(const Engine::CloneMap& map) override;

    // The configuration in force: the runner's own, else the battle's.
    const DataConfig& Config() const;

    // ---- running (called by the referee each frame of Running) ----
    void Movement() override;
    // Where a drag aims: 0.03 world units per pixel from where the press began, within ±border.
    float AimedX(float pointerX) const;
    void Jump();
    // The invincibility after a trap; does nothing while it already runs.
    Engine::Routine Invincible();
    void StartInvincible();
    void SetHandPlayerShini(bool shine);
    void ActiveAllObstacle(bool val);

    // ---- cards ----
    void GetRandomCard();
    void GetSelectedCard(CardType idcard);
    void GetSelectedCardStart(CardType idcard) override;
    void RemoveRandomCard();
    void RemoveAllCards();
    // Null when the hand is empty.
    Card* RemoveRandomCardToHand();
    void RemoveRandomCardToHand(Card*& card) { card = RemoveRandomCardToHand(); }
    void UpdateListPos();
    void UpdateListPos2();

    // ---- the fan ----
    struct FanSlot {
        Engine::Vec3 offset;  // from cardFirstPos's local position
        float angle;          // about z, degrees
    };
    // Offsets and angles of a hand of `count` cards for a visible width.
    static std::vector<FanSlot> FanLayout(int count, float visibleWidth, float lengthRatio, float angle);
    // The visible width at the main camera.
    static float VisibleWidth();

    // ---- the end of the track and the battle ----
    void MoveCamEnd() override;
    void SetupCardEnd(std::function<void()> onComplete);
    void AnimBtnX3Card();
    void StartCombat();
    void CheckWinGameAfterCard() override;
    void LetGoOfHeldCard() override;
    void ActionDragToUnit(Engine::Vec3 pos);
    void CalculateDailyMission() override;

    // ---- counters raised by others ----
    void AddTimeWin(int amount) override { timeWin += amount; }
    void AddSpiderKilled(int amount) override { spiderKilled += amount; }
    Engine::Transform* RunnerTransform() override { return &transform(); }

    // Whether the runner has reached the end of the track.
    bool reachedEnd() const { return reachedEnd_; }

    static constexpr float kPixelToWorld = 0.03f;
    static constexpr float kAcceleration = 50;
    static constexpr float kHandTilt = -9 * 0.25f;  // degrees per unit of sideways position
    static constexpr float kEndMoveTime = 2;
    static constexpr float kCombatCheckDelay = 1;
    static constexpr float kPickRayLength = 1000;

private:
    Engine::Routine JumpRoutine(float start, float target);
    Engine::Routine CombatCheck();
    void ReachEnd(Engine::Collider& endTrigger);
    void AfterEndTurn();
    void PickCards();
    // Makes a hand card from the template (the first form: under the runner).
    Card* DealCard(CardType type, Engine::Transform* parent);
    void AddToHand(Card* card);
    Engine::Vec3 FaceRestPlace() const;
    void PlayPickupEffect();
    void KillLayoutTweens();
    // Stops the fan's tweens, forgets the cards that are gone and gives the slots of those left.
    std::vector<FanSlot> FanSlots();
    // Where the fan's slots are measured from.
    Engine::Vec3 FanOrigin() const;
    void HideCard(Card* card);
    void SetHandCollidersEnabled(bool enabled);

    bool obstaclesFilled_ = false;
    bool reachedEnd_ = false;
    bool runStarted_ = false;
};

}  // namespace Vexlore
