/*
 * Lets a loadout slot take the tile picked on the HUD. HighlightCardSlot opens the slot by setting
 * canInteract, and a click then copies GlobalUI's currentCard into the profile under the slot's id
 * and repaints the picture. After that, the slots in the HUD's list lose their highlight and the
 * home screen's slots reload from the profile, so the profile write has to come first.
 */
#include "game/meta/CardSelectedInfo.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/battle/links/BattleLinks.h"
#include "game/meta/ArtSprites.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/HomeUI.h"
#include "game/meta/SelectingCard.h"
#include "game/profile/Profile.h"

namespace Vexlore {

std::string CardAvatarAt(CardType type, int level) {
    const CardData* row = BattleLinks::Config().FindCard(type);
    return row ? ArtSprite(row->GetAvt(level)) : std::string();
}

void CardSelectedInfo::Start() {
    if (bound_) return;
    if (auto* button = GetComponent<Engine::Button>()) {
        button->onClick.AddListener([this] { SaveSelectedCardData(); });
        // Set only once a button is found, so a Start that finds none leaves a later one free to
        // bind.
        bound_ = true;
    }
}

void CardSelectedInfo::SaveSelectedCardData() {
    GlobalUI* hud = GlobalUI::Instance();
    if (!canInteract || !hud || !hud->currentCard) return;
    const GlobalUI::SelectedTile tile = *hud->currentCard;
    currentCardType = tile.cardType;
    Profile::SaveInformationSelectedCard(id, tile.cardType);
    if (imgSelectedCard) {
        imgSelectedCard->sprite = CardAvatarAt(tile.cardType, tile.level);
        imgSelectedCard->SetEnabled(true);
    }
    for (const auto& slot : hud->listSelectedCard)
        if (slot) slot->RemoveHighlight();
    if (HomeUI* home = HomeUI::Instance())
        for (const auto& slot : home->listSlotPickCard)
            if (slot) slot->SetupSelectedCard();
}

void CardSelectedInfo::SetupSelectedCard() {
    if (!Profile::HasSelectedCard(id)) return;
    currentCardType = Profile::TakeInformationSelectedCard(id);
    if (imgSelectedCard) {
        // The level comes from the profile here, while a fresh save uses the level carried by the
        // picked tile.
        imgSelectedCard->sprite = CardAvatarAt(currentCardType, Profile::TakeDataCharacter(currentCardType));
        imgSelectedCard->SetEnabled(true);
    }
}

void CardSelectedInfo::HighlightCardSlot() {
    SetTrigger("shake");
    if (imgSelectableOutline) imgSelectableOutline->SetActive(true);
    canInteract = true;
}

void CardSelectedInfo::RemoveHighlight() {
    if (imgSelectableOutline) imgSelectableOutline->SetActive(false);
    SetTrigger("none");
    canInteract = false;
}

void CardSelectedInfo::SetTrigger(const char* trigger) {
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger(trigger);
}

void CardSelectedInfo::OnCloned(const Engine::CloneMap& map) {
    map.Remap(imgSelectedCard);
    map.Remap(imgSelectableOutline);
    // The listener captures `this`, so a clone needs its own; clearing the flag lets the clone's
    // Start add it.
    bound_ = false;
}

}  // namespace Vexlore
