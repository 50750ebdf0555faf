/*
 * Gives each bottom bar tab a fixed name as a string literal; a value outside the enumerators
 * yields "Unknown", so the result is never null.
 */
#include "game/meta/BttBotType.h"

namespace Vexlore {

const char* ToString(BttBotType type) {
    switch (type) {
        case BttBotType::Shop:
            return "Shop";
        case BttBotType::Hero:
            return "Hero";
        case BttBotType::Battle:
            return "Battle";
        case BttBotType::Card:
            return "Card";
        case BttBotType::Build:
            return "Build";
    }
    return "Unknown";
}

}  // namespace Vexlore
