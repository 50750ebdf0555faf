/*
 * Keeps a loadout slot's picture in step with the card the profile stores under its id. Start
 * binds the tap and fills the slot, and a tap opens a panel and then refreshes the HUD's slots.
 */
#include "game/meta/SelectingCard.h"

#include "engine/ui/Button.h"
#include "game/meta/CardSelectedInfo.h"
#include "game/meta/GlobalUI.h"
#include "game/profile/Profile.h"

namespace Vexlore {

void SelectingCard::Start() {
    if (!bound_)
        if (auto* button = GetComponent<Engine::Button>()) {
            // The listener holds this very slot, so bound_ guards against adding it twice.
            button->onClick.AddListener([this] { OpenCollection(); });
            bound_ = true;
        }
    if (!isTutorial && !Profile::TakeListSelectedCard().empty()) SetupSelectedCard();
}

void SelectingCard::OpenCollection() {
    GlobalUI* hud = GlobalUI::Instance();
    if (!hud) return;
    // The flag becomes true when the tutorial closes, so true means it has been done.
    if (Profile::IsTutorialSelectCard())
        hud->OpenCollection();
    else
        hud->ShowTutorialSelectCard();
    if (!Profile::TakeListSelectedCard().empty())
        for (const auto& slot : hud->listSelectedCard)
            if (slot) slot->SetupSelectedCard();
}

void SelectingCard::SetupSelectedCard() {
    // An empty slot returns early and keeps its current picture and card type.
    if (!Profile::HasSelectedCard(id)) return;
    currentCardType = Profile::TakeInformationSelectedCard(id);
    if (imgSelectedCard) {
        imgSelectedCard->sprite = CardAvatarAt(currentCardType, Profile::TakeDataCharacter(currentCardType));
        imgSelectedCard->SetEnabled(true);
    }
}

void SelectingCard::OnCloned(const Engine::CloneMap& map) {
    map.Remap(imgSelectedCard);
    // The copy must bind its own tap in Start, as the source's listener points at the source.
    bound_ = false;
}

}  // namespace Vexlore
