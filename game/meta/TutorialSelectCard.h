#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/CardEnums.h"

namespace Vexlore {

// The first visit to the loadout: tap a card, press USE, tap a slot, and the card is in the
// loadout. It shows the player's first card and puts it in the first slot when that is empty.
class TutorialSelectCard : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> btnCard, btnUseTutorial, btnSlot, btnClose;
    Engine::Ref<Engine::GameObject> card, slot, close, imgOutline, handUse, handCard;
    // The glow round the card, and the slot's picture (empty until the card goes in).
    Engine::Ref<Engine::Image> imgCard, imgOg;
    // The card's own picture.
    Engine::Ref<Engine::Image> imgCardPicture;
    // The picture of the card the lesson uses.
    std::string imgCardFirst;
    CardType cardFirst = CardType::Plus_1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeToButtonUse();
    void ChangeToSlotCard();
    void ChangeToClose();
    void CloseTutorial();

    void OnCloned(const Engine::CloneMap& map) override;

private:
    // The player's first unlocked card, and its picture.
    void PickFirstCard();
    void StopPulse();
    Engine::Tween slotPulse_;
    Engine::Vec3 slotScale_{1, 1, 1};
    bool bound_ = false;
};

}  // namespace Vexlore
