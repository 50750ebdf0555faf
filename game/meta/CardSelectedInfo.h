#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/CardEnums.h"

namespace Vexlore {

// A loadout slot on the HUD: tapped while highlighted, it takes the card picked in the collection.
class CardSelectedInfo : public Engine::Behaviour {
public:
    int id = 0;
    CardType currentCardType = CardType::Plus_1;
    Engine::Ref<Engine::Image> imgSelectedCard;
    Engine::Ref<Engine::GameObject> imgSelectableOutline;
    bool canInteract = false;

    void Start() override;

    // The slot's click: stores the picked card for this slot.
    void SaveSelectedCardData();
    // Shows the card stored for this slot, if any.
    void SetupSelectedCard();
    void HighlightCardSlot();
    void RemoveHighlight();

    void OnCloned(const Engine::CloneMap& map) override;

private:
    void SetTrigger(const char* trigger);
    bool bound_ = false;
};

// The picture of a card for a card level (its tier's avatar); empty without a catalogue row.
std::string CardAvatarAt(CardType type, int level);

}  // namespace Vexlore
