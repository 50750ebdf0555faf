/*
 * Builds the text that says how a hero talent is unlocked from its unlock type and count; type Ads
 * with count 3 gives "Unlock by watching 3 Ads".
 */
#include "game/data/CardHeroConfig.h"

#include <stdexcept>

namespace Vexlore {

std::string CardHeroConfig::GetUnlockCondition() const {
    const std::string n = std::to_string(countUnlock);
    switch (typeUnlock) {
        case TypeUnlock::Level:
            return "Unlock at Level " + n;
        case TypeUnlock::Coin:
            return "Unlock with " + n + " Coins";
        case TypeUnlock::Gem:
            return "Unlock with " + n + " Gems";
        case TypeUnlock::Ads:
            return "Unlock by watching " + n + " Ads";
    }
    // Reached when typeUnlock holds none of the four values above.
    throw std::out_of_range("typeUnlock");
}

}  // namespace Vexlore
