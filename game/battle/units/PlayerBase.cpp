/*
 * Carries a unit through its life apart from the fighting: cloning and pooled reuse, setup,
 * subscriptions, the floating widget with its power label, and the way back to a blank state. Init
 * is the entry after creation and leads through the body model to SetUpDisplay, which hooks the
 * attack event of the model shown. Disabling a unit runs ResetAll, so a unit that is merely
 * switched off loses its equipment counts and numChar. A clone is finished by OnCloned and a
 * reused unit by ResetFrom; both must give it its own ability objects, since the copied lists
 * share pointers with the source. Delayed callbacks hold a Ref, because the unit may be destroyed
 * before they run.
 */
#include "game/battle/units/PlayerBase.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/battle/hud/CharPower.h"
#include "game/battle/hud/InfoUi.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/units/AnimationAttackEvent.h"
#include "game/battle/units/ModelByLevelCharacter.h"
#include "game/battle/units/SpecialAbiStat.h"
#include "game/core/EventManager.h"
#include "game/data/CardFamily.h"

namespace Vexlore {

// Looked up afresh on each call and null once the referee is gone, so callers have to test the
// result.
UnitList* OpposingList::get() const {
    GameController* battle = owner.get();
    if (!battle) return nullptr;
    return bots ? &battle->listEnemy : &battle->listPlayer;
}

// A plain member-by-member copy: until OnCloned runs, the handles still name the original's parts
// and the ability lists share its objects.
PlayerBase::PlayerBase(const PlayerBase& other) = default;

PlayerBase::~PlayerBase() {
    ++destroyed_;
}

// Turns the handles to parts of the original into handles to the same parts of the copy. A new
// field that names a part of the unit belongs in this list too, or the copy would drive the
// original's object. Handles to other units, such as target, basePlayer and adj, are left as
// copied.
void PlayerBase::OnCloned(const Engine::CloneMap& map) {
    map.Remap(firePos);
    map.Remap(weapon_L);
    map.Remap(weapon_R);
    map.Remap(anim);
    map.Remap(animationAttackEvent);
    map.Remap(animBow);
    map.Remap(rb);
    map.Remap(renderer);
    map.Remap(rendererLeather);
    map.Remap(sword);
    map.Remap(axe);
    map.Remap(hammer);
    map.Remap(scythe);
    map.Remap(trident);
    map.Remap(curWL);
    map.Remap(curWR);
    map.Remap(modelByLevelCharacter);
    map.Remap(curModelComponent);
    map.Remap(infoUiPos);
    map.Remap(capsule);
    // The widget floats outside the unit and belongs to the original; the copy makes its own.
    curInfoUi.Reset();
    // Abilities are per unit: the copy gets its own objects with the same values.
    TakeOwnAbilities();
    subscribedCombat_ = false;
    attackSource_.Reset();
    // The original's widget routine is not copied with the flag; left true, it would keep Init
    // from starting one for the copy.
    creatingInfoUi_ = false;
    flash_ = {};
    flashBody_ = nullptr;
}

// Replaces the pointers in this unit's lists only, so the source keeps its objects. dmgType is set
// by hand because CopyWithStat is handed nothing but the stat. The entries must not be null.
void PlayerBase::TakeOwnAbilities() {
    for (auto& skill : speSkills) {
        auto copy = std::dynamic_pointer_cast<SkillBase>(skill->CopyWithStat(skill->stat));
        copy->dmgType = skill->dmgType;
        skill = copy;
    }
    for (auto& effect : speEffects) {
        auto copy = std::dynamic_pointer_cast<EffectBase>(effect->CopyWithStat(effect->stat));
        copy->dmgType = effect->dmgType;
        effect = copy;
    }
}

// A field that changes during play has to be listed here as well, or a reused unit brings its old
// value along.
void PlayerBase::ResetFrom(const PlayerBase& original) {
    // Identity and tuning: a transformation or a roster may have changed them.
    typeChar = original.typeChar;
    atkBase = original.atkBase;
    hpBase = original.hpBase;
    critDmgBase = original.critDmgBase;
    critChangeBase = original.critChangeBase;
    atkSpeed = original.atkSpeed;
    speed = original.speed;
    attackRange = original.attackRange;
    isRanged = original.isRanged;
    isBot = original.isBot;
    holdShini = original.holdShini;
    infoUiScale = original.infoUiScale;
    // Live numbers, worked out again for the profile of today (the first assignment runs again).
    currentHealth = original.currentHealth;
    damage = original.damage;
    attackCoolDown = original.attackCoolDown;
    critDmg = original.critDmg;
    critChange = original.critChange;
    maxHP = original.maxHP;
    baseAtkSpd = original.baseAtkSpd;
    numChar = original.numChar;
    multiAtk = original.multiAtk;
    multiHp = original.multiHp;
    firstStatCal = original.firstStatCal;
    data = original.data;
    upgradeProgress = original.upgradeProgress;
    AssignEquipment(original.Equipment());
    // Fight state and group.
    currentPlayerState = original.currentPlayerState;
    timerAttack = original.timerAttack;
    listEnemy = original.listEnemy;
    isPlusClone = original.isPlusClone;
    isBase = original.isBase;
    basePlayer = original.basePlayer;
    adj = original.adj;
    isBlock = original.isBlock;
    // For a moment both lists share the template's objects; TakeOwnAbilities has to follow before
    // either is used.
    speSkills = original.speSkills;
    speEffects = original.speEffects;
    TakeOwnAbilities();
    delay = original.delay;
    fireRate = original.fireRate;
    baseFireRate = original.baseFireRate;
    lastTimeSpawn = original.lastTimeSpawn;
    target = original.target;
    targetEnemyBase = original.targetEnemyBase;
    soulCollected = original.soulCollected;
    isKnockedBack = original.isKnockedBack;
    knockbackDistance = original.knockbackDistance;
    knockbackDuration = original.knockbackDuration;
    spiderCounted_ = original.spiderCounted_;
}

void PlayerBase::Awake() {
    if (!capsule) capsule = GetComponent<Engine::Collider>();
    if (!rb) rb = GetComponent<Engine::Rigidbody>();
}

void PlayerBase::OnEnable() {
    EventManager::Subscribe(EventType::StartCombat, EventHandler(this, &PlayerBase::StartCombat));
    subscribedCombat_ = true;
}

void PlayerBase::OnDisable() {
    ResetAll();
    // The handler is built again from the same object and method as in OnEnable, so a change to
    // one has to be made to the other.
    if (subscribedCombat_ && !Engine::World::Current().isQuitting())
        EventManager::Unsubscribe(EventType::StartCombat, EventHandler(this, &PlayerBase::StartCombat));
    subscribedCombat_ = false;
    HidePowerLabel();
}

void PlayerBase::OnDestroy() {
    if (GameController* battle = GameController::Instance()) battle->RemovePlayer(this);
    UnsubscribeAttack();
    HidePowerLabel();
}

std::optional<CardType> PlayerBase::UnitCard() const {
    return CardFamily::CardOf(typeChar);
}

const DataConfig& PlayerBase::Config() const {
    return data ? *data : BattleLinks::Config();
}

void PlayerBase::PlayAnim(const std::string& state) {
    if (Engine::Animator* a = anim.get()) a->Play(state);
}

void PlayerBase::Init() {
    if (!data) data = BattleLinks::Get().dataConfig;
    // 1. the widget
    if (gameObject()->activeInHierarchy() && !curInfoUi && !creatingInfoUi_) StartRoutine(CreateInfoUi());
    // 2. the first stat assignment, a second from now
    Engine::Ref<PlayerBase> self(this);
    Engine::Tweens::DelayedCall(
        1.f,
        [self] {
            if (self) self->FirstAssignStat();
        },
        false)
        .SetLink(gameObject());
    // 3. registration
    if (GameController* battle = GameController::Instance()) {
        battle->AddPlayer(this);
        // The flag names the other side: an ally (isBot false) gets true and reads listEnemy, a
        // bot gets false and reads listPlayer.
        listEnemy = OpposingList{Engine::Ref<GameController>(battle), !isBot};
    }
    // 4.
    currentPlayerState = PlayerState::Idle;
    // 5. the body model
    if (!modelByLevelCharacter)
        modelByLevelCharacter = gameObject()->GetComponentInChildren<ModelByLevelCharacter>(true);
    // A unit without a card or a model switcher keeps the model it was made with, so its display
    // is set up directly.
    auto card = UnitCard();
    if (modelByLevelCharacter && card)
        SetModel(*card);
    else
        SetUpDisplay();
    // 6.
    if (isBase) adj.clear();
    // 7.
    if (!rb) rb = GetComponent<Engine::Rigidbody>();
    if (Engine::Rigidbody* body = rb.get()) body->isKinematic = false;
    if (!firePos) firePos = &transform();
    // Combat may start before the first stat assignment: attack at the template's own rate until
    // then rather than on every step.
    if (!(attackCoolDown > 0)) UpdateAttackInterval();
}

// Binds the unit to the model its animator sits on, and has to run again when anim moves to
// another model. Without an animator the attack event becomes null and the old subscription is
// dropped, while curModelComponent keeps its last value.
void PlayerBase::SetUpDisplay() {
    Engine::GameObject* model = anim ? anim->gameObject() : nullptr;
    animationAttackEvent = model ? model->GetComponent<AnimationAttackEvent>() : nullptr;
    if (model) curModelComponent = model->GetComponent<ModelComponent>();
    SubscribeAttack();
    if (Engine::MeshRenderer* body = renderer.get())
        defaultShini = body->material.GetFloat(Engine::Material::kShininess);
    // A new model's animator starts at its own speed; keep one melee clip to one attack interval.
    if (attackCoolDown > 0) HandleAttackAnimDuration();
    if (model && model->name == "Dino") {
        // The random wait of up to a second keeps several of these models, set up together, from
        // starting Idle in step.
        const float wait = Engine::Random::Range(0.f, 1.f);
        Engine::Ref<Engine::Animator> animator = anim;
        Engine::Tweens::DelayedCall(
            wait,
            [animator] {
                if (animator) animator->SetTrigger("Idle");
            },
            false)
            .SetLink(model);
    }
}

void PlayerBase::SubscribeAttack() {
    // Setup can run many times on one unit; without this, one animation event could call Attack
    // more than once.
    UnsubscribeAttack();
    if (AnimationAttackEvent* source = animationAttackEvent.get()) {
        Engine::Ref<PlayerBase> self(this);
        source->OnAttack.Add(this, [self] {
            if (self) self->Attack();
        });
        attackSource_ = source;
    }
}

// Goes by attackSource_, not animationAttackEvent: by the time SetUpDisplay gets here, the latter
// already names the new model's event source.
void PlayerBase::UnsubscribeAttack() {
    if (AnimationAttackEvent* source = attackSource_.get()) source->OnAttack.Remove(this);
    attackSource_.Reset();
}

// Waits until Gameplay exists, then makes the widget at most once. The flag covers the wait, so
// that Init and ShowPowerLabelNow do not start a second routine meanwhile.
Engine::Routine PlayerBase::CreateInfoUi() {
    creatingInfoUi_ = true;
    while (!Gameplay::Instance()) co_await Engine::NextFrame();
    creatingInfoUi_ = false;
    // Checked again after the wait: SetHealText awaits this routine without looking at the flag,
    // so another run may have made the widget, and combat may have begun.
    if (curInfoUi || !WidgetWanted()) co_return;
    Engine::GameObject* templ = BattleLinks::Get().prefabInfoUI.get();
    if (!templ) co_return;
    Gameplay* gameplay = Gameplay::Instance();
    Engine::GameObject* hud = gameplay->battleUi.get();
    // The widget goes beside battleUi under the same parent, or has no parent when there is no
    // battle UI.
    Engine::Transform* parent = hud ? hud->transform().parent() : nullptr;
    Engine::GameObject* made = Engine::Instantiate(*templ, parent);
    if (!made) co_return;
    made->transform().SetLocalScale(Engine::Vec3(infoUiScale));
    made->transform().SetAsFirstSibling();
    InfoUi* info = made->GetComponent<InfoUi>();
    if (!info) co_return;
    info->target = infoUiPos;
    curInfoUi = info;
    if (CharPower* label = info->power.get()) label->SetEnemy(isBot);
}

// Asked after the wait in CreateInfoUi, so the state of the battle at that moment decides, not the
// one when Init ran.
bool PlayerBase::WidgetWanted() const {
    if (widgetAsked_) return true;
    const GameController* battle = GameController::Instance();
    if (!battle) return true;
    const GameState state = battle->currentState();
    return state != GameState::Combat && state != GameState::End;
}

void PlayerBase::ShowPowerLabelNow() {
    // Set before the routine starts, since WidgetWanted would otherwise refuse a widget during
    // combat.
    widgetAsked_ = true;
    if (!curInfoUi && !creatingInfoUi_ && gameObject()->activeInHierarchy()) StartRoutine(CreateInfoUi());
    if (InfoUi* info = curInfoUi.get()) info->ShowPowerLabel(true);
}

Engine::Routine PlayerBase::SetHealText() {
    if (!curInfoUi) co_await CreateInfoUi();
    // Tested again because CreateInfoUi can end without making a widget.
    if (InfoUi* info = curInfoUi.get())
        if (CharPower* label = info->power.get()) {
            label->Init(static_cast<int>(GetPower()));
            // The label takes a share of full health: 30 of 120 gives 0.25. A unit whose maxHP is
            // still 0 shows as full instead of dividing by zero.
            label->SetHealth(maxHP > 0 ? currentHealth / maxHP : 1.f);
        }
}

// The routine is started only on an active unit. On an inactive one just the power number is
// refreshed, on a widget that already exists, and the health share stays as it was.
void PlayerBase::RefreshPowerLabel() {
    if (gameObject() && gameObject()->activeInHierarchy()) {
        StartRoutine(SetHealText());
    } else if (InfoUi* info = curInfoUi.get()) {
        if (CharPower* label = info->power.get()) label->Init(static_cast<int>(GetPower()));
    }
}

void PlayerBase::HidePowerLabel() {
    if (InfoUi* info = curInfoUi.get()) info->ShowPowerLabel(false);
}

// A bot takes its base numbers as they are, without card or equipment bonuses, and is back at full
// health; an ally's numbers are computed.
void PlayerBase::ShowStats() {
    if (isBot) {
        currentHealth = hpBase;
        damage = atkBase;
        maxHP = hpBase;
    } else {
        CalculateStats();
    }
    RefreshPowerLabel();
}

// Brings back the bare look and the counters, and runs whenever the unit is disabled. Health,
// damage, target and group are not set here; for a pooled unit ResetFrom restores those.
void PlayerBase::ResetAll() {
    PlayAnim("Idle");
    upgradeProgress = 1;
    isPlusClone = false;
    if (IsArcher() && animBow) animBow->Play("None");
    if (Engine::Collider* c = capsule.get()) c->SetEnabled(true);
    transform().SetLocalScale(Engine::Vec3(1));
    AssignEquipment({});
    for (auto* weapon : {&sword, &axe, &hammer, &scythe, &trident})
        if (Engine::GameObject* w = weapon->get()) w->SetActive(false);
    isBlock = false;
    isKnockedBack = false;
    // A pooled enemy comes back in a later level; its next death counts again.
    soulCollected = false;
    spiderCounted_ = false;
    currentPlayerState = PlayerState::Idle;
    numChar = 0;
    modelByLevelCharacter = gameObject()->GetComponentInChildren<ModelByLevelCharacter>(true);
    if (ModelByLevelCharacter* models = modelByLevelCharacter.get()) models->SetModelByIndex(0);
    // Comes after the counts and numChar are cleared and the first model is chosen, so the outfit
    // is checked against the blank state.
    CheckReOutFit(0);
    if (ModelComponent* parts = curModelComponent.get()) parts->ResetAll();
}

Engine::Routine PlayerBase::OnWinLevel() {
    if (!isDead()) EndCombat({});
    co_await Engine::Seconds(0.15f);
}

// Grows the unit from nothing where it stands and turns its capsule on only at full size.
void PlayerBase::MoveWhenDuplicate(Engine::Vec3 /*pos*/, float duration, float scaleTarget) {
    transform().SetLocalScale(Engine::Vec3(0));
    Engine::Ref<PlayerBase> self(this);
    Engine::Tweens::DOScale(transform(), scaleTarget, duration).OnComplete([self] {
        if (self && self->capsule) self->capsule->SetEnabled(true);
    });
}

void PlayerBase::UpgradeCard(PlayerBase* targetCard, const std::vector<PlayerBase*>& /*sourceCards*/) {
    if (targetCard) targetCard->numChar += 1;
}

// Sets the playback speed so that the first clip with Melee in its name fills one attack interval:
// a 1.2 second clip with a cooldown of 0.8 plays at 1.5. Without such a clip the length equals the
// cooldown and the speed is 1. A cooldown of zero or less leaves the speed alone, which also keeps
// the division valid.
void PlayerBase::HandleAttackAnimDuration() {
    Engine::Animator* animator = anim.get();
    if (!animator || attackCoolDown <= 0) return;
    float length = attackCoolDown;
    for (const auto& clip : animator->runtimeClips()) {
        if (clip.name.find("Melee") != std::string::npos) {
            length = clip.length;
            break;
        }
    }
    animator->SetFloat("attackSpeed", length / attackCoolDown);
}

}  // namespace Vexlore
