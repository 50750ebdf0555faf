#pragma once
#include <string>
#include <vector>

#include "game/data/CardEnums.h"

namespace Vexlore {

// Cards that become available when the level counter passes levelUnlock.
struct CardUnlockData {
    // One card of the entry (a plain record, not the card in the hand).
    struct Card {
        std::string avatar;
        std::string lockAvatar;
        CardType cardType = CardType::Plus_1;
        bool isDisable = false;  // granted at level 0: not playable yet
    };

    int levelUnlock = 0;
    std::vector<Card> newCards;
};

}  // namespace Vexlore
