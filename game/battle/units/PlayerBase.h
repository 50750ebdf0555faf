#pragma once
// One fighting unit, ally or enemy: soldiers and creatures made from cards, the level's pre-placed
// units, and (derived) the bosses. The class is split over several sources:
//   PlayerBase.cpp           life cycle, initialisation, widget routines, reset
//   PlayerBaseCombat.cpp     targeting, approach, melee hits, ranged fire
//   PlayerBaseDamage.cpp     taking damage, death, knock-back, contacts, hold highlight
//   PlayerBaseStats.cpp      base stats, full computation, power
//   PlayerBaseEquipment.cpp  weapons, armour and model tiers
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/visual/Material.h"
#include "engine/visual/MeshRenderer.h"
#include "game/battle/units/EquipmentCounts.h"
#include "game/core/EventHandler.h"
#include "game/core/PlayerState.h"
#include "game/data/CardData.h"
#include "game/data/CardEnums.h"
#include "game/data/DataConfig.h"
#include "game/data/ModelSwitcher.h"

namespace Vexlore {

class AnimationAttackEvent;
class EffectBase;
class GameController;
class InfoUi;
class ModelByLevelCharacter;
class SkillBase;
class SpecialAbiStat;
class PlayerBase;

using UnitList = std::vector<Engine::Ref<PlayerBase>>;

// Which side list of the battle a unit fights against: the referee's list of bots (enemies) or of
// allies, read through the referee so that a unit never holds on to a list that is gone.
struct OpposingList {
    Engine::Ref<GameController> owner;
    bool bots = true;

    UnitList* get() const;
    explicit operator bool() const { return get() != nullptr; }
};

// The equipment counts are the unit's own fields (amountShield, ...); Equipment() reads them as one.
class PlayerBase : public Engine::Behaviour, public EquipmentCounts {
public:
    // ---- read on every step of a fight ----
    // First and together: the frame's and the fixed step's calls read these of every unit, and
    // the fewer cache lines they span, the fewer the unit's object costs to reach.
    PlayerState currentPlayerState = PlayerState::Idle;
    bool isRanged = false;
    bool isBot = false;
    TypeChar typeChar = TypeChar::Human;
    float delay = 0;
    float timerAttack = 0;
    float attackCoolDown = 0;
    float attackRange = 0;  // from the unit to the nearest point of the target's collider
    float speed = 0;        // approach speed, units/s
    Engine::Ref<Engine::Rigidbody> rb;
    Engine::Ref<PlayerBase> targetEnemyBase;
    Engine::Ref<PlayerBase> target;
    // The collision capsule (the first collider on the unit's object).
    Engine::Ref<Engine::Collider> capsule;
    OpposingList listEnemy;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<AnimationAttackEvent> animationAttackEvent;
    Engine::Ref<Engine::Animator> animBow;

    // ---- identity and tuning (designer) ----
    float atkBase = 0;
    float hpBase = 0;
    float critDmgBase = 100;                 // percent
    float critChangeBase = 0;                // percent
    float atkSpeed = 100;                    // percent of the base attack rate
    Engine::Ref<Engine::Transform> firePos;  // defaults to the unit's own transform
    Engine::Ref<Engine::Transform> weapon_L, weapon_R;
    Engine::Ref<Engine::MeshRenderer> renderer, rendererLeather;
    float holdShini = 0.001f;

    // ---- live combat values ----
    float currentHealth = 0;
    float damage = 0;
    float critDmg = 100;
    float critChange = 1;
    float maxHP = 0;
    float baseAtkSpd = 0;

    // ---- equipment and model ----
    Engine::Ref<Engine::GameObject> sword, axe, hammer, scythe, trident;
    Engine::Ref<Engine::GameObject> curWL, curWR;
    Engine::Ref<ModelByLevelCharacter> modelByLevelCharacter;
    Engine::Ref<ModelComponent> curModelComponent;
    int numChar = 0;
    float multiAtk = 1, multiHp = 1;
    bool firstStatCal = false;
    // The card configuration the unit's numbers come from; the battle's when left empty.
    std::shared_ptr<const DataConfig> data;
    int upgradeProgress = 1;

    // ---- widget ----
    Engine::Ref<InfoUi> curInfoUi;
    Engine::Ref<Engine::Transform> infoUiPos;
    float infoUiScale = 0.2f;

    // ---- fight state ----
    float defaultShini = 0;
    bool isPlusClone = false;
    bool isBase = false;
    Engine::Ref<PlayerBase> basePlayer;
    UnitList adj;
    bool isBlock = false;
    std::vector<std::shared_ptr<SkillBase>> speSkills;
    std::vector<std::shared_ptr<EffectBase>> speEffects;
    float fireRate = 0, baseFireRate = 0, lastTimeSpawn = 0;
    std::optional<Engine::Material> MatCageHold;
    bool soulCollected = false;
    bool isKnockedBack = false;
    float knockbackDistance = 5;
    float knockbackDuration = 1;

    PlayerBase() = default;
    PlayerBase(const PlayerBase& other);
    PlayerBase& operator=(const PlayerBase&) = delete;
    ~PlayerBase() override;
    // Units destroyed so far in the process. A handle to a unit reads null only after its unit's
    // destructor has counted here, so a list of handles that held none null cannot hold one
    // while this stands.
    static uint64_t destroyedCount() { return destroyed_; }

    // ---- life cycle ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCloned(const Engine::CloneMap& map) override;

    // Called by whoever creates the unit; repeating it is harmless.
    virtual void Init();
    void ShowStats();
    void ResetAll();
    // A copy the pool hands out again takes its template's numbers, tuning and fight state, as a
    // fresh copy has them: nothing from its last use (or the profile of then) carries over. The
    // model, widget and equipment objects it owns are kept.
    void ResetFrom(const PlayerBase& original);
    // The victory pose; started on the referee by the win routine.
    Engine::Routine OnWinLevel();
    void SetUpDisplay();

    // ---- combat (overridden by the bosses) ----
    virtual void Fire();
    virtual void Attack();
    // Called after every hit taken.
    virtual void CheckChangeState() {}
    // Handlers of the event StartCombat and of the end of a fight.
    virtual void StartCombat(const EventData& /*data*/) {}
    virtual void EndCombat(const EventData& data);
    virtual void TakeDamage(float damage, bool updatePower, StatusIcon crit, SpecialAbiStat* effect,
                            PlayerBase* attacker);
    virtual void Dead();

    // The delayed hit of a guided projectile or a melee unit without animation events.
    void DameAnyEnemy(PlayerBase* enemy);
    void CheckExecuteSpecial(SpecialTrigger trigger, PlayerBase* defender, PlayerBase* attacker, float val);
    PlayerBase* FindClosetEnemy();
    void ApplyKnockback();
    // Matches the melee clip's length to one attack interval.
    void HandleAttackAnimDuration();

    // ---- magic circle ----
    void Hold();
    void CancelHold();
    void MoveWhenDuplicate(Engine::Vec3 pos, float duration, float scaleTarget);
    void UpgradeCard(PlayerBase* targetCard, const std::vector<PlayerBase*>& sourceCards);

    // ---- queries ----
    bool isDead() const { return currentPlayerState == PlayerState::Dead; }
    bool IsRunning() const { return currentPlayerState == PlayerState::Running; }
    bool IsArcher() const { return typeChar == TypeChar::ArcherWood || typeChar == TypeChar::Archer; }
    // The card of the same name as the unit's kind, if any.
    std::optional<CardType> UnitCard() const;
    // The configuration in force for this unit.
    const DataConfig& Config() const;

    // ---- stats and power ----
    void FirstAssignStat();
    void AssignBaseStat(const std::vector<CardData>& list, bool firstAssign);
    void CalculateStats();
    float CalculateDamage(float atkBase, float atkBuff, const std::vector<CardData>& list) const;
    float CalculateHp(float hpBase, float hpBuff, const std::vector<CardData>& list) const;
    float GetPower() const;
    float GetBasePower() const;
    float GetBuffedPower() const;
    float CalculateUpPower(CardType type) const;
    // attackCoolDown from atkSpeed, then the animation speed.
    void UpdateAttackInterval();

    // ---- equipment and model tiers ----
    void SwordUp(bool increaseStat, int amount);
    void ShieldUp(bool increaseStat, int amount);
    void AxeUp(bool increaseStat, int amount);
    void HammerUp(bool increaseStat, int amount);
    void ScytheUp();
    void TridentUp();
    void EquipArmor(int type, bool increaseStat);
    void SetModel(CardType type);
    void ForceSetTierModel(int index);
    void CheckReOutFit(int offSetAmountEquioment);
    void CheckReEquipAll(int offSetAmount);
    const EquipmentCounts& Equipment() const { return *this; }
    // The exponential clone's copy of its original's counts.
    void AssignEquipment(const EquipmentCounts& counts);
    // A number copy or a transformed unit keeps what the unit had collected; {} for none.
    void TakeCardCollected(const EquipmentCounts& counts);

    // ---- routines ----
    Engine::Routine CreateInfoUi();
    Engine::Routine SetHealText();
    Engine::Routine CoTakeDamage(Engine::Ref<PlayerBase> enemy);
    // Starts the power label routine.
    void RefreshPowerLabel();
    // Shows the power label over this unit, making its widget first if it has none (a unit that
    // joins a fight already on gets no widget otherwise).
    void ShowPowerLabelNow();

    // Plays a state on the body animator, if there is one.
    void PlayAnim(const std::string& state);

protected:
    // Rolls the critical hit: the hit and its status.
    std::pair<float, StatusIcon> RollHit() const;
    void ShowEquipped(const Engine::Ref<Engine::GameObject>& shown);
    void PlayEquipSounds() const;
    void HidePowerLabel();

private:
    // Replaces the shared ability objects with the unit's own copies.
    void TakeOwnAbilities();
    void SubscribeAttack();
    void UnsubscribeAttack();
    void FlashHit();
    // A battle's fixed step mostly meets a side's units in the side's order: asks for the memory
    // the steps of the units a few on will read (their objects, transforms and bodies' life).
    // A hint only: it changes nothing but what is in the cache.
    void ReadAhead() const;
    void ContactBullet(Engine::Collider& other);
    void ContactDisaster(Engine::Collider& other);

    bool subscribedCombat_ = false;
    Engine::Ref<AnimationAttackEvent> attackSource_;  // where Attack is subscribed
    bool creatingInfoUi_ = false;
    bool widgetAsked_ = false;
    // Labels show from the strategy phase on: a unit made once combat is on has no use for a
    // widget unless its label is asked for.
    bool WidgetWanted() const;
    bool spiderCounted_ = false;
    // The hit flash under way: a hit while it runs on the same body, between the same values,
    // starts it over rather than making another.
    Engine::Tween flash_;
    const Engine::MeshRenderer* flashBody_ = nullptr;
    float flashFrom_ = 0, flashTo_ = 0;
    static inline uint64_t destroyed_ = 0;
};

}  // namespace Vexlore
