// The end of the track, the battle view, picking cards from the hand, the combat check and the
// daily-mission counters.
#include <string>

#include "engine/core/EulerAngles.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/battle/circle/MagicCircle.h"
#include "game/battle/hud/CameraController.h"
#include "game/battle/hud/CircleInPlay.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/links/RunnerUiLinks.h"
#include "game/battle/runner/PlayerController.h"
#include "game/core/EventManager.h"
#include "game/profile/Profile.h"
#include "game/services/Analytics.h"

namespace Vexlore {

namespace {

// Prefers the level the gameplay object holds and falls back on the level's own instance. The
// result can be null, so callers test it.
Level* LevelInPlay() {
    if (Gameplay* gameplay = Gameplay::Instance())
        if (Level* level = gameplay->Level.get()) return level;
    return Level::Instance();
}

// Null when there is no level or it has no end object. MoveCamEnd then leaves the camera alone,
// while the other users measure from the runner's own position.
Engine::Transform* EndMarker() {
    Level* level = LevelInPlay();
    return level ? level->endObj.get() : nullptr;
}

void ShowDragHint(bool shown) {
    if (UiController* hud = UiController::Instance())
        if (Engine::GameObject* hint = hud->hand.get()) hint->SetActive(shown);
}

// The card phase's offers (three more cards for a video, the chicken lesson) leave with it.
void HideBtnAds3Cards() {
    if (RunnerHomeUiLink* home = RunnerUiLinks::Get().homeUi.get()) {
        if (Engine::GameObject* button = home->BtnAds3Cards()) button->SetActive(false);
        if (home->IsTutorialChickenShown()) home->HideTutorialChicken();
    }
}

void ChangeState(GameState state) {
    if (GameController* battle = GameController::Instance()) battle->ChangeState(state);
}

}  // namespace

// Turns the run into the battle view. The tweens all start in this one call, and what must wait
// for them hangs on their completion: the card button on the hand's flight, AfterEndTurn on the
// runner's turn.
void PlayerController::ReachEnd(Engine::Collider& endTrigger) {
    reachedEnd_ = true;
    // 1. the runner stops being a body on the track
    isControl = false;
    // With both boxes off and the body gone, physics neither moves the runner nor reports this
    // meeting again while the tweens carry it.
    if (auto* box = GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
    if (auto* box = endTrigger.gameObject()->GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
    if (auto* body = GetComponent<Engine::Rigidbody>()) Engine::Destroy(body);
    // 2.
    ChangeState(GameState::Strategy);
    if (Level* level = LevelInPlay()) level->ActiveObstacle(false);
    // 3.
    if (Gameplay* gameplay = Gameplay::Instance())
        if (Engine::GameObject* hud = gameplay->battleUi.get()) hud->SetActive(true);
    RunnerUiLinks& ui = RunnerUiLinks::Get();
    if (RunnerHomeUiLink* home = ui.homeUi.get()) home->ShowPanelAutoAds();
    if (RunnerGlobalUiLink* global = ui.globalUi.get()) global->HideCollection();
    if (Engine::ParticleBurst* fx = fxCollectCoin.get()) fx->gameObject()->SetActive(false);
    // PickCards finds cards by casting a ray at these colliders, which Start had switched off, so
    // they must be on for the strategy phase.
    SetHandCollidersEnabled(true);
    // 4.
    if (Engine::GameObject* figure = modelSteve.get())
        Engine::Tweens::DOScale(figure->transform(), 0.f, 0.25f);
    // The hand goes with the figure: only the cards fly on into the battle view, and a hand left
    // standing at the end of the track would float between the armies.
    if (Engine::MeshRenderer* hand = playerHandRender.get())
        Engine::Tweens::DOScale(hand->transform(), 0.f, 0.25f);
    // 5.
    MoveCamEnd();
    // The callbacks run seconds later, when the runner may be gone, so they hold a reference they
    // can test instead of a bare this.
    Engine::Ref<PlayerController> self(this);
    // The second pass starts only when the first has ended. Its empty callback ends the chain, as
    // SetupCardEnd tests the callback before calling it.
    SetupCardEnd([self] {
        if (PlayerController* runner = self.get()) {
            runner->AnimBtnX3Card();
            runner->SetupCardEnd({});
        }
    });
    // 6.
    Analytics::LogCardCollected(static_cast<int>(listCard.size()), Profile::Level());
    // 7.
    Engine::Transform* end = EndMarker();
    // The runner comes to stand 1 unit above and 2.68 units further along z than the end marker.
    // The move and the turn last equally long, so AfterEndTurn comes as the runner arrives.
    const Engine::Vec3 stand = (end ? end->position() : transform().position()) + Engine::Vec3(0, 1, 2.68f);
    Engine::Tweens::DOMove(transform(), stand, kEndMoveTime);
    Engine::Tweens::DORotate(transform(), Engine::Vec3(20, 0, 0), kEndMoveTime).OnComplete([self] {
        if (PlayerController* runner = self.get()) runner->AfterEndTurn();
    });
}

void PlayerController::AfterEndTurn() {
    RunnerUiLinks& ui = RunnerUiLinks::Get();
    if (RunnerHomeUiLink* home = ui.homeUi.get(); home && home->IsTutorialChickenShown())
        Engine::Tweens::DelayedCall(2.f, [] {
            // The link is fetched anew after the two seconds, because the home screen seen when
            // the call was set up may have gone by then.
            if (RunnerHomeUiLink* h = RunnerUiLinks::Get().homeUi.get()) h->ShowTutorialChickenConfirm();
        }).SetLink(gameObject());
    if (Profile::Level() == 1) ShowDragHint(true);
    std::erase_if(listCard, [](const Engine::Ref<Card>& c) { return !c; });
    // A runner that arrives with no cards has nothing to play, so the strategy phase is cut short:
    // the drag hint and the hand go, and combat starts at once.
    if (listCard.empty()) {
        ShowDragHint(false);
        if (Engine::Animator* hand = handAnim.get()) hand->gameObject()->SetActive(false);
        ChangeState(GameState::Combat);
        EventManager::Annouce(EventType::StartCombat);
        HideBtnAds3Cards();
    }
}

void PlayerController::MoveCamEnd() {
    Engine::Transform* end = EndMarker();
    CameraController* rig = CameraController::Instance();
    if (!end || !rig) return;
    // The default offset is (0, -14, 4), and subtracting it puts the camera above and behind: a
    // marker at (0, 0, 100) gives (0, 14, 96).
    rig->TurnCameratoFixedStragetyStage(end->position() - offSetCamMove);
}

// Works in two stages: the holder flies for two seconds, then turns and scales for one, and only
// then is onComplete called. Without a holder there is nothing to animate and onComplete is called
// at once, before this method returns.
void PlayerController::SetupCardEnd(std::function<void()> onComplete) {
    Engine::Transform* holder = cards.get();
    if (!holder) {
        if (onComplete) onComplete();
        return;
    }
    Engine::Transform* end = EndMarker();
    // This is the same point MoveCamEnd sends the camera to, so the cards keep a fixed offset from
    // the view. With the default offsets and a marker at (0, 0, 100), the holder ends at (0, 6.5,
    // 98).
    const Engine::Vec3 camEnd = (end ? end->position() : transform().position()) - offSetCamMove;
    Engine::Ref<PlayerController> self(this);
    Engine::Tweens::DOMove(*holder, camEnd - offSetCardEnd, kEndMoveTime).OnComplete([self, onComplete] {
        PlayerController* runner = self.get();
        Engine::Transform* box = runner ? runner->cards.get() : nullptr;
        // If the runner or its holder is gone when the flight ends, the chain stops here and
        // onComplete is not called.
        if (!box) return;
        Engine::Ref<Engine::Transform> hand = runner->cardPlayer;
        // Movement left the hand tilted by the runner's last sideways position; once the holder
        // has turned, this brings the hand level.
        Engine::Tweens::DOLocalRotate(*box, Engine::Vec3(19, -0.3f, -0.8f), 1.f).OnComplete([hand] {
            if (Engine::Transform* h = hand.get()) Engine::Tweens::DOLocalRotate(*h, Engine::Vec3(0), 0.5f);
        });
        for (const auto& c : runner->listCard)
            if (Card* card = c.get()) Engine::Tweens::DOScale(card->transform(), 1.f, 0.5f);
        // The callback hangs on this tween, not on the levelling of the hand, which may still have
        // half a second to go.
        Engine::Tweens::DOScale(*box, Engine::Vec3(1), 1.f).OnComplete([onComplete] {
            if (onComplete) onComplete();
        });
    });
}

void PlayerController::AnimBtnX3Card() {
    RunnerHomeUiLink* home = RunnerUiLinks::Get().homeUi.get();
    Engine::GameObject* go = home ? home->BtnAds3Cards() : nullptr;
    if (!go) return;
    go->SetActive(true);
    Engine::Ref<Engine::Button> button(go->GetComponent<Engine::Button>());
    // The button takes no presses while it grows from nothing, and the tween's end makes it
    // usable.
    if (button) button->interactable = false;
    go->transform().SetLocalScale(Engine::Vec3(0));
    // It pops up with a little overshoot, so it is soon big enough to read.
    Engine::Tweens::DOScale(go->transform(), 1.f, 0.5f).SetEase(Engine::Ease::OutBack).OnComplete([button] {
        if (button) button->interactable = true;
    });
}

// The event goes out at once, but whether the strategy phase is over is decided by the routine a
// second later.
void PlayerController::StartCombat() {
    StartRoutine(CombatCheck());
    EventManager::Annouce(EventType::StartCombat);
}

Engine::Routine PlayerController::CombatCheck() {
    co_await Engine::Seconds(kCombatCheckDelay);
    // Cards destroyed during the wait still have entries here, so these are dropped before the
    // hand is tested. If one card is left, the phase goes on unchanged.
    std::erase_if(listCard, [](const Engine::Ref<Card>& c) { return !c; });
    if (!listCard.empty()) co_return;
    if (Engine::Animator* hand = handAnim.get()) hand->gameObject()->SetActive(false);
    HideBtnAds3Cards();
    if (CameraController* rig = CameraController::Instance()) rig->ChangeFieldOfView(5);
    ChangeState(GameState::Combat);
}

void PlayerController::CheckWinGameAfterCard() {
    GameController* battle = GameController::Instance();
    if (!battle) return;
    auto living = [](const UnitList& list) {
        for (const auto& u : list)
            if (u) return true;
        return false;
    };
    // A side counts as beaten when its list is empty or all its references are gone. While each
    // side has at least one unit left, nothing changes.
    if (living(battle->listPlayer) && living(battle->listEnemy)) return;
    battle->ChangeState(GameState::Combat);
    HideBtnAds3Cards();
    // The cards are hidden but stay in listCard.
    for (const auto& c : listCard)
        if (Card* card = c.get()) card->gameObject()->SetActive(false);
}

void PlayerController::LetGoOfHeldCard() {
    if (!isHoldCard) return;
    isHoldCard = false;
    MagicCircle* circle = CircleInPlay();
    // The card is read before the circle's reference is emptied below; the other way round it
    // would be lost. Without a circle, the card PickCards noted in currentCard is used.
    Card* held = circle ? circle->currentCard.get() : currentCard.get();
    // Without a card the circle switching off only lets go of the units it holds.
    if (circle) circle->currentCard.Reset();
    if (held) {
        held->OnPointerUp();
        if (Engine::SpriteRenderer* glow = held->effect.get()) glow->color.a = 0;
    } else if (circle) {
        circle->gameObject()->SetActive(false);
    }
    // The circle was empty only for the length of the release and now gets its card back. The
    // layout that follows sets every card straight into its slot, without a tween.
    if (circle) circle->currentCard = held;
    UpdateListPos2();
    ShowDragHint(false);
}

void PlayerController::ActionDragToUnit(Engine::Vec3 pos) {
    // An earlier rise still under way would hide the hint when it ended, in the middle of the new
    // showing.
    dragToUnitMove.Kill();
    Engine::Transform* hint = dragToUnit.get();
    if (!hint) return;
    hint->SetPosition(pos);
    hint->gameObject()->SetActive(true);
    Engine::Ref<Engine::Transform> ref(hint);
    dragToUnitMove = Engine::Tweens::DOMoveY(*hint, pos.y + 2, 0.5f).OnComplete([ref] {
        if (ref) ref->gameObject()->SetActive(false);
    });
}

void PlayerController::CalculateDailyMission() {
    // Adds what this level counted to the progress each mission already has: a win mission at 3
    // with one win here is saved as 4. A type with no case adds 0.
    for (const auto& mission : Profile::TakeListMissionDoing()) {
        int add = 0;
        switch (mission.typeMission) {
            case TypeMission::WinBattles:
                add = timeWin;
                break;
            case TypeMission::CollectCards:
                add = timeCollectCard;
                break;
            case TypeMission::UsePlusCard:
                add = timeUsePlus;
                break;
            case TypeMission::UseEvolveCards:
                add = timeUseEvolve;
                break;
            case TypeMission::KillSpiders:
                add = spiderKilled;
                break;
            case TypeMission::LoseBattles:
                add = timeLose;
                break;
        }
        Profile::SaveDailyMissionDoing(mission.typeMission, mission.currentProgress + add);
    }
    // Cleared only after the loop, since two missions may read the same counter. A second call
    // then adds nothing twice.
    timeWin = timeCollectCard = timeUsePlus = timeUseEvolve = spiderKilled = timeLose = 0;
}

void PlayerController::PickCards() {
    GameController* battle = GameController::Instance();
    // Picking belongs to the strategy phase alone, and a tutorial runner takes no part in it.
    if (!battle || battle->currentState() != GameState::Strategy || isTutorial) return;
    if (Engine::Input::GetMouseButtonDown(0)) {
        Engine::Camera* cam = camera ? camera.get() : Engine::Camera::main();
        if (cam) {
            const Engine::Ray ray = cam->ScreenPointToRay(Engine::Input::mousePosition());
            Card* best = nullptr;
            for (const Engine::RaycastHit& hit :
                 Engine::Physics::RaycastAll(ray, kPickRayLength, _layerCard)) {
                // The card is looked for on the parent of the object that was hit, so a hit whose
                // parent has no Card is passed over.
                Engine::Transform* parent = hit.transform() ? hit.transform()->parent() : nullptr;
                Card* c = parent ? parent->gameObject()->GetComponent<Card>() : nullptr;
                // Cards in the fan overlap and one ray can meet several, so the one drawn on top
                // wins, not the nearest. The layout numbers cards from 1 at the left, so when the
                // second and third are both hit, the third is taken.
                if (c && (!best || c->SortingOrder() > best->SortingOrder())) best = c;
            }
            if (best) {
                // Settles the whole fan first, which also stops a new card's arrival tween from
                // moving it while it is held.
                UpdateListPos2();
                isHoldCard = true;
                best->OnPointerDown();
                MagicCircle* circle = CircleInPlay();
                currentCard = circle ? circle->currentCard : Engine::Ref<Card>(best);
            }
        }
    }
    if (Engine::Input::GetMouseButtonUp(0) && isHoldCard) {
        MagicCircle* circle = CircleInPlay();
        // The release counts only while the circle is there and switched on. Otherwise isHoldCard
        // stays set, and LetGoOfHeldCard can still end the hold.
        if (circle && circle->gameObject()->activeSelf()) {
            isHoldCard = false;
            if (Card* held = circle->currentCard.get()) held->OnPointerUp();
            ShowDragHint(false);
        }
    }
}

}  // namespace Vexlore
