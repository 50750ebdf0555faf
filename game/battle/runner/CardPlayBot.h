#pragma once
// Plays a card of the runner's hand the way a player does, for the headless bot and for tests:
// press the card (which arms the circle), hold the circle over a world point for at least one
// physics step so the units under it are held, then release it (the circle resolves the card).
//   CardPlayBot::Press(0, *CardPlayBot::SuggestTarget(type));  ... tick a frame or two ...
//   CardPlayBot::Release();
#include <functional>
#include <optional>

#include "engine/base/Math.h"
#include "game/data/CardEnums.h"

namespace Vexlore {

class Card;

class CardPlayBot {
public:
    // Presses card `index` of the hand (0 = leftmost) and pins the circle at `worldPoint`. False
    // when there is no runner, no such card or no circle.
    static bool Press(int index, Engine::Vec3 worldPoint);
    // Moves the pinned circle of a pressed card.
    static void MoveTo(Engine::Vec3 worldPoint);
    // Releases the pressed card where the circle is. False when no card is pressed.
    static bool Release();
    // Press, `advance` called `frames` times (each should run one frame of the world), release.
    static bool PlayCard(int index, Engine::Vec3 worldPoint, const std::function<void()>& advance,
                         int frames = 2);

    // Where a card is worth dropping: on an enemy for the spells, the chicken, the negative amount
    // and the divide cards (a boss kind only for the spells that may hit one), else on an ally.
    // Nothing when that side has no unit to aim at.
    static std::optional<Engine::Vec3> SuggestTarget(CardType type);
    // The card at `index` of the hand, or null.
    static Card* CardAt(int index);
};

}  // namespace Vexlore
