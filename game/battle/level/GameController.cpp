/*
 * Drives a battle through its states. AddPlayer() files units by side, and Update() watches the
 * two lists: an empty player side loses, while an empty enemy side leads through Combat to the
 * win. Entering a state through ChangeState(), or ending the battle, also runs that state's entry
 * actions. The runner, camera and screens are reached through BattleLinks and skipped when their
 * link is empty.
 */
#include "game/battle/level/GameController.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/pool/TemplatePool.h"
#include "engine/tween/Tweens.h"
#include "game/battle/hud/InfoUi.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/links/BattleLinks.h"
#include "game/core/EventManager.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {

// The one controller behind Instance(), set by Awake(). Being a reference and not a plain pointer,
// it can be tested for a controller that has been destroyed.
Engine::Ref<GameController>& Current() {
    static Engine::Ref<GameController> instance;
    return instance;
}

bool Holds(const UnitList& list, const PlayerBase* unit) {
    return std::any_of(list.begin(), list.end(), [&](const auto& u) { return u.get() == unit; });
}

void Remove(UnitList& list, const PlayerBase* unit) {
    std::erase_if(list, [&](const auto& u) { return u.get() == unit; });
}

// Entries of units destroyed without leaving (none in play, but the tests read sizes only).
void DropGone(UnitList& list) {
    std::erase_if(list, [](const auto& u) { return !u; });
}

// Prefers the level held by the gameplay object and falls back to the registered one; the result
// can still be null.
Level* LevelInPlay() {
    if (Gameplay* gameplay = Gameplay::Instance())
        if (Level* level = gameplay->Level.get()) return level;
    return Level::Instance();
}

}  // namespace

GameController* GameController::Instance() {
    return Current().get();
}

void GameController::Awake() {
    Current() = this;
}

void GameController::Start() {
    currentState_ = GameState::Wait;
}

void GameController::OnEnable() {
    EventManager::Subscribe(EventType::ChangePower, EventHandler(this, &GameController::UpdateTarget));
}

void GameController::OnDisable() {
    if (!Engine::World::Current().isQuitting())
        EventManager::Unsubscribe(EventType::ChangePower, EventHandler(this, &GameController::UpdateTarget));
}

void GameController::OnDestroy() {
    if (!Engine::World::Current().isQuitting()) DespawnAllPlayerBase();
}

// The usual way into a state. Asking for the current state does nothing, so entry actions do not
// repeat. The new state is stored before they run, because UpdateTarget(), called on entering
// Combat, tests it.
void GameController::ChangeState(GameState newState) {
    if (newState == currentState_) return;
    // The level is over: a combat check still waiting from the last card must not start a
    // second win (or loss) of the same level.
    if (currentState_ == GameState::End) return;
    // The card is let go while the state is still Strategy, before anything of the new state
    // starts.
    if (currentState_ == GameState::Strategy) LetGoOfHeldCard();
    currentState_ = newState;
    if (newState == GameState::Strategy) InfoUi::StrategyBegins();
    RunEntryActions(newState);
}

void GameController::LetGoOfHeldCard() {
    if (RunnerLink* runner = BattleLinks::Get().runner.get()) runner->LetGoOfHeldCard();
}

// Sets the state alone: no entry actions run, no held card is let go, and End is not checked for
// as in ChangeState().
void GameController::ChangeToCombat() {
    currentState_ = GameState::Combat;
}

void GameController::AddPlayer(PlayerBase* unit) {
    if (!unit) return;
    UnitList& list = unit->isBot ? listEnemy : listPlayer;
    // A unit listed twice would count twice in GetPowers(), so a repeated add is ignored.
    if (!Holds(list, unit)) list.emplace_back(unit);
}

// Searches both lists without asking isBot, so the unit is found whichever side it was filed
// under. A unit on neither list changes nothing.
void GameController::RemovePlayer(PlayerBase* unit) {
    Remove(listPlayer, unit);
    Remove(listEnemy, unit);
}

// Sums each side, players first: allies of 10 and 5 against one enemy of 12 give {15, 12}. An
// empty side gives 0.
std::pair<float, float> GameController::GetPowers() const {
    float players = 0, enemies = 0;
    for (const auto& u : listPlayer)
        if (u) players += u->GetPower();
    for (const auto& u : listEnemy)
        if (u) enemies += u->GetPower();
    return {players, enemies};
}

// Frames the living units of both sides together; units in the Dead state are left out although
// they may still be listed.
void GameController::UpdateCamera() {
    std::vector<PlayerBase*> living;
    for (const UnitList* list : {&listPlayer, &listEnemy})
        for (const auto& u : *list)
            if (u && u->currentPlayerState != PlayerState::Dead) living.push_back(u.get());
    if (BattleCameraLink* camera = BattleLinks::Get().camera.get()) camera->FrameTargets(living, 1);
}

// Serves as the ChangePower handler and is also called directly by EnterCombat(). Outside Combat
// it leaves the camera's target alone.
void GameController::UpdateTarget(const EventData& /*data*/) {
    if (currentState_ != GameState::Combat) return;
    BattleLinks& links = BattleLinks::Get();
    RunnerLink* runner = links.runner.get();
    if (BattleCameraLink* camera = links.camera.get())
        camera->SetTarget(runner ? runner->RunnerTransform() : nullptr);
}

void GameController::DespawnAllPlayerBase() {
    for (PlayerBase* unit : Engine::FindObjectsOfType<PlayerBase>()) {
        // ResetAll() may destroy the unit, so a reference is kept to find out before the unit is
        // touched again.
        Engine::Ref<PlayerBase> ref(unit);
        unit->ResetAll();
        if (!ref) continue;
        Engine::GameObject* go = unit->gameObject();
        // A unit the pool did not make is only put away: it stays listed (the win screen counts
        // the allies) and goes with the scene.
        if (Engine::TemplatePool::IsSpawned(go))
            Engine::TemplatePool::Despawn(go);
        else
            go->SetActive(false);
    }
}

void GameController::Reset() {
    // Pending tweens are stopped before the reload, so none of them carries on into the fresh
    // scene.
    Engine::Tweens::KillAll();
    if (ScreenLink* screens = BattleLinks::Get().screens.get()) screens->ReloadScene(SceneID::Gameplay);
}

void GameController::Update() {
    switch (currentState_) {
        case GameState::Running:
            if (RunnerLink* runner = BattleLinks::Get().runner.get()) runner->Movement();
            break;
        case GameState::Strategy:
            DropGoneUnits();
            if (listPlayer.empty()) {
                LoseAtOnce();
            } else if (listEnemy.empty()) {
                // The enemy side is gone, whatever took its last unit (a UFO's pull, a poison
                // tick, a minus card's shrink after the card's own check): the fight turns to
                // Combat, which declares the win on the next frame.
                if (RunnerLink* runner = BattleLinks::Get().runner.get()) runner->CheckWinGameAfterCard();
                // The runner's check may already have changed the state, so Combat is entered only
                // if the battle is still in Strategy.
                if (currentState_ == GameState::Strategy) ChangeState(GameState::Combat);
            }
            break;
        case GameState::Combat:
            DropGoneUnits();
            // A loss first: with both sides gone in one frame the level is lost.
            if (listPlayer.empty()) LoseInCombat();
            // The switch does not look at the state again after LoseInCombat(), so the test on
            // listPlayer is what keeps a win from following a loss in the same frame.
            if (listEnemy.empty() && !listPlayer.empty()) WinInCombat();
            break;
        default:
            break;
    }
}

// Sweeps the lists only when the count of destroyed units has moved since the last sweep. If 3
// were seen and the count is now 5, both lists are swept once and 5 is remembered; frames without
// a loss cost one comparison.
void GameController::DropGoneUnits() {
    const uint64_t destroyed = PlayerBase::destroyedCount();
    if (destroyed == unitsDestroyedSeen_) return;
    unitsDestroyedSeen_ = destroyed;
    DropGone(listPlayer);
    DropGone(listEnemy);
}

void GameController::LoseAtOnce() {
    // The state is set directly below, past ChangeState(), so the held card has to be let go here.
    LetGoOfHeldCard();
    currentState_ = GameState::End;
    RunEntryActions(GameState::End);
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->Lose();
    DespawnAllPlayerBase();
    if (ScreenLink* screens = BattleLinks::Get().screens.get()) screens->OpenScene(SceneID::LoseUI);
    BattleLinks::PlaySfx("lose");
}

// Unlike LoseAtOnce(), this leaves the units standing and opens the lose screen after a delay.
// Setting End first stops Update() from declaring the loss again on the next frame.
void GameController::LoseInCombat() {
    currentState_ = GameState::End;
    RunEntryActions(GameState::End);
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->Lose();
    Engine::Tweens::DelayedCall(kLoseScreenDelay, [] {
        if (ScreenLink* screens = BattleLinks::Get().screens.get()) screens->OpenScene(SceneID::LoseUI);
    }).SetLink(gameObject());
    BattleLinks::PlaySfx("lose");
}

void GameController::WinInCombat() {
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->Win();
    // Win() may already have brought the battle to End; the test keeps the entry actions from
    // running twice.
    if (currentState_ != GameState::End) {
        currentState_ = GameState::End;
        RunEntryActions(GameState::End);
    }
    StartRoutine(WinRoutine());
}

Engine::Routine GameController::WinRoutine() {
    // 1. the castle falls
    BattleLinks::PlaySfx("castle");
    if (Level* level = LevelInPlay()) {
        if (Engine::GameObject* door = level->doorCastle.get()) door->SetActive(false);
        level->FlyingBoss();
        if (Engine::ParticleBurst* blast = level->explosion.get()) blast->Play();
        if (Engine::GameObject* castle = level->castleSelected.get()) {
            Engine::Transform& t = castle->transform();
            // The castle's first child gives way to its second, each only if the model has it.
            if (t.childCount() > 0) t.GetChild(0)->gameObject()->SetActive(false);
            if (t.childCount() > 1) t.GetChild(1)->gameObject()->SetActive(true);
        }
    }
    // 2. the allies' victory pose
    const UnitList allies = listPlayer;
    // Walks a copy of the list, so a unit that joins or leaves while the poses start does not
    // upset the loop.
    for (const auto& u : allies)
        if (u && u->gameObject()->activeInHierarchy()) StartRoutine(u->OnWinLevel());
    // 3.
    co_await Engine::Seconds(kWinDespawnDelay);
    // 4.
    DespawnAllPlayerBase();
    // Raised before the win screen is scheduled, so a profile at level 4 already reads 5 when the
    // screen opens.
    Profile::SetLevel(Profile::Level() + 1);
    // 5.
    Engine::Tweens::DelayedCall(kWinScreenDelay, [] {
        BattleLinks& links = BattleLinks::Get();
        BattleLinks::PlaySfx("win");
        if (ScreenLink* screens = links.screens.get()) screens->OpenScene(SceneID::WinUI);
        if (RunnerLink* runner = links.runner.get()) {
            runner->AddTimeWin(1);
            runner->CalculateDailyMission();
        }
    }).SetLink(gameObject());
}

void GameController::RunEntryActions(GameState state) {
    switch (state) {
        case GameState::Running:
            EnterRunning();
            break;
        case GameState::Strategy:
            EnterStrategy();
            break;
        case GameState::Combat:
            EnterCombat();
            break;
        case GameState::End:
            EnterEnd();
            break;
        default:
            break;
    }
}

void GameController::EnterRunning() {
    BattleLinks& links = BattleLinks::Get();
    if (GlobalUiLink* ui = links.globalUi.get()) {
        ui->HideHomeButtons();
        ui->HideTouchField();
    }
    for (const auto& record : Profile::TakeListSelectedCard())
        if (RunnerLink* runner = links.runner.get()) runner->GetSelectedCardStart(record.cardType);
}

void GameController::EnterStrategy() {
    if (GlobalUiLink* ui = BattleLinks::Get().globalUi.get()) {
        ui->ActiveCoinTxt(false);
        ui->HideTouchField();
    }
}

void GameController::EnterCombat() {
    // Switching a unit on can run its own code, which may add or remove units, so each list is
    // copied before it is walked.
    for (const UnitList* list : {&listPlayer, &listEnemy})
        for (const auto& u : UnitList(*list))
            if (u) u->gameObject()->SetActive(true);
    // No event brought this call, so it passes empty data; the handler does not read it.
    UpdateTarget({});
}

void GameController::EnterEnd() {
    for (const UnitList* list : {&listEnemy, &listPlayer})
        for (const auto& u : UnitList(*list))
            if (u && u->IsRunning()) u->PlayAnim("Idle");
    BattleLinks& links = BattleLinks::Get();
    if (GlobalUiLink* ui = links.globalUi.get()) ui->HideTouchField();
    if (RunnerLink* runner = links.runner.get()) runner->MoveCamEnd();
}

}  // namespace Vexlore
