/*
 * Leads the player through putting a first card into the loadout. The taps move it along: the card
 * reveals USE, USE reveals the slot, the slot stores the card and reveals the close button, and
 * closing marks the tutorial as done. Each step hides or shows its pieces, and cardFirst, chosen
 * in Awake, is the card used throughout. The slot's pulse runs from the USE step until the slot is
 * tapped or the tutorial ends.
 */
#include "game/meta/TutorialSelectCard.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/links/BattleLinks.h"
#include "game/meta/CardSelectedInfo.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/HomeUI.h"
#include "game/meta/MetaServices.h"
#include "game/meta/PanelUtil.h"
#include "game/meta/SelectingCard.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {

using PanelUtil::Show;
using PanelUtil::ShowOf;

// Where the hand points up at the slot from, off the slot's centre.
const Engine::Vec2 kHandBelowSlot{150, -210};

// Ties a click to one step method. The listener checks its reference first, so a click after the
// tutorial is gone does nothing.
void Bind(const Engine::Ref<Engine::Button>& button, TutorialSelectCard* self,
          void (TutorialSelectCard::*step)()) {
    if (!button) return;
    Engine::Ref<TutorialSelectCard> ref(self);
    button->onClick.AddListener([ref, step] {
        if (ref) (ref.get()->*step)();
    });
}

}  // namespace

// Hides what belongs to later steps, leaving the card step to start with.
void TutorialSelectCard::Awake() {
    Show(slot, false);
    ShowOf(btnUseTutorial, false);
    Show(close, false);
    Show(handUse, false);
    PickFirstCard();
}

void TutorialSelectCard::Start() {
    // Bind adds listeners without removing old ones, so a second run would make each click take
    // its step twice.
    if (bound_) return;
    bound_ = true;
    Bind(btnCard, this, &TutorialSelectCard::ChangeToButtonUse);
    Bind(btnUseTutorial, this, &TutorialSelectCard::ChangeToSlotCard);
    Bind(btnSlot, this, &TutorialSelectCard::ChangeToClose);
    Bind(btnClose, this, &TutorialSelectCard::CloseTutorial);
}

void TutorialSelectCard::OnDestroy() {
    // The pulse loops without end and would not stop by itself.
    slotPulse_.Kill();
}

// Takes the first record that is unlocked, above level 0 and known to the battle config. Without a
// match cardFirst keeps the value it had, and the picture follows that.
void TutorialSelectCard::PickFirstCard() {
    for (const CardInformation& record : Profile::ListCardInfo())
        if (record.isUnlock && record.currentLevel > 0 && BattleLinks::Config().FindCard(record.cardType)) {
            cardFirst = record.cardType;
            break;
        }
    imgCardFirst = CardAvatarAt(cardFirst, Profile::TakeDataCharacter(cardFirst));
    if (imgCardPicture) imgCardPicture->sprite = imgCardFirst;
}

void TutorialSelectCard::ChangeToButtonUse() {
    if (imgCard) imgCard->gameObject()->SetActive(false);
    Show(handCard, false);
    ShowOf(btnUseTutorial, true);
    Show(handUse, true);
}

// Moves the tutorial from USE to the slot. The hand is placed relative to the slot: a slot at
// (100, 400) puts it at (250, 190).
void TutorialSelectCard::ChangeToSlotCard() {
    Show(card, false);
    Show(slot, true);
    // The slot asks to be tapped, as the loadout's slots do after USE.
    Show(imgOutline, true);
    // The hand moves from USE to the slot.
    if (handUse && btnSlot)
        if (auto* hand = Engine::RectTransform::Of(*handUse); hand && Engine::RectTransform::Of(*slot))
            hand->SetAnchoredPosition(Engine::RectTransform::Of(*slot)->anchoredPosition() + kHandBelowSlot);
    if (slot) {
        slotPulse_.Kill();
        Engine::Transform& t = slot->transform();
        // The resting scale must be read before the pulse starts, since StopPulse puts it back.
        // From a scale of 1 the slot swings between 1 and 1.06, 0.4 s each way.
        slotScale_ = t.localScale();
        slotPulse_ =
            Engine::Tweens::DOScale(t, t.localScale() * 1.06f, 0.4f).SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

// Shows the card in the slot and offers the close button; the tutorial stays open until that is
// pressed.
void TutorialSelectCard::ChangeToClose() {
    Show(close, true);
    if (imgOg) {
        imgOg->sprite = imgCardFirst;
        imgOg->SetEnabled(true);
    }
    Show(imgOutline, false);
    Show(handUse, false);
    StopPulse();
    // What the player just did is kept: the card goes into the first slot unless one is there.
    if (!Profile::HasSelectedCard(0)) {
        Profile::SaveInformationSelectedCard(0, cardFirst);
        // The HUD and the home screen keep separate slot lists, and both must reload to show the
        // card just saved.
        if (GlobalUI* hud = GlobalUI::Instance())
            for (const auto& s : hud->listSelectedCard)
                if (s) s->SetupSelectedCard();
        if (HomeUI* home = HomeUI::Instance())
            for (const auto& s : home->listSlotPickCard)
                if (s) s->SetupSelectedCard();
    }
}

// Killing the tween leaves the slot at whatever size it had reached, so the resting scale is set
// by hand.
void TutorialSelectCard::StopPulse() {
    slotPulse_.Kill();
    if (slot) slot->transform().SetLocalScale(slotScale_);
}

void TutorialSelectCard::CloseTutorial() {
    StopPulse();
    // From here on a tap on a loadout slot opens the collection instead of this tutorial.
    Profile::SetIsTutorialSelectCard(true);
    // The HUD and the home screen may each be absent; the tutorial still closes and deactivates
    // itself.
    if (GlobalUI* hud = GlobalUI::Instance()) {
        Show(hud->panelTutorialSelectCard, false);
        hud->OnFinishTutorialSelectCard();
    }
    if (HomeUI* home = HomeUI::Instance()) Show(home->panelSelectCardStart, true);
    MetaServices::SetRunnerCanMove(true);
    gameObject()->SetActive(false);
}

// Points the copy's references at its own objects and clears bound_, so that Start binds the
// copy's buttons to the copy.
void TutorialSelectCard::OnCloned(const Engine::CloneMap& map) {
    for (auto* b : {&btnCard, &btnUseTutorial, &btnSlot, &btnClose}) map.Remap(*b);
    for (auto* g : {&card, &slot, &close, &imgOutline, &handUse, &handCard}) map.Remap(*g);
    map.Remap(imgCard);
    map.Remap(imgOg);
    bound_ = false;
}

}  // namespace Vexlore
