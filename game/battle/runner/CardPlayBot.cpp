/*
 * Plays a hand card through the same Card::OnPointerDown and OnPointerUp calls that arm and switch
 * off the circle. Nothing is stored here: the held state sits in the runner's isHoldCard and the
 * circle's currentCard, so Press has to succeed before Release can. PlayCard chains the two with
 * frames of the world in between.
 */
#include "game/battle/runner/CardPlayBot.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/battle/circle/MagicCircle.h"
#include "game/battle/hud/CircleInPlay.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/level/GameController.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/PlayerController.h"

namespace Vexlore {

Card* CardPlayBot::CardAt(int index) {
    PlayerController* runner = PlayerController::Instance();
    if (!runner || index < 0) return nullptr;
    // Dead references go first, so the index counts live cards only; this shrinks the runner's own
    // list.
    std::erase_if(runner->listCard, [](const Engine::Ref<Card>& c) { return !c; });
    if (index >= static_cast<int>(runner->listCard.size())) return nullptr;
    return runner->listCard[static_cast<size_t>(index)].get();
}

bool CardPlayBot::Press(int index, Engine::Vec3 worldPoint) {
    PlayerController* runner = PlayerController::Instance();
    Card* card = CardAt(index);
    MagicCircle* circle = CircleInPlay();
    if (!runner || !card || !circle) return false;
    runner->UpdateListPos2();
    runner->isHoldCard = true;
    card->OnPointerDown();
    // OnPointerDown has just set the circle's card, so this copy has to follow it.
    runner->currentCard = circle->currentCard;
    // Comes after OnPointerDown, which puts the circle near the world's origin.
    MoveTo(worldPoint);
    return true;
}

void CardPlayBot::MoveTo(Engine::Vec3 worldPoint) {
    if (MagicCircle* circle = CircleInPlay()) {
        circle->pinnedPosition = worldPoint;
        circle->transform().SetPosition(worldPoint);
    }
}

bool CardPlayBot::Release() {
    PlayerController* runner = PlayerController::Instance();
    MagicCircle* circle = CircleInPlay();
    if (!runner || !circle || !runner->isHoldCard || !circle->gameObject()->activeSelf()) return false;
    runner->isHoldCard = false;
    if (Card* held = circle->currentCard.get()) held->OnPointerUp();
    if (UiController* hud = UiController::Instance())
        if (Engine::GameObject* hint = hud->hand.get()) hint->SetActive(false);
    return true;
}

bool CardPlayBot::PlayCard(int index, Engine::Vec3 worldPoint, const std::function<void()>& advance,
                           int frames) {
    if (!Press(index, worldPoint)) return false;
    // With zero frames the card is released at once, before the world has run a step.
    for (int i = 0; i < frames; ++i) advance();
    return Release();
}

std::optional<Engine::Vec3> CardPlayBot::SuggestTarget(CardType type) {
    const GameController* battle = GameController::Instance();
    const MagicCircle* circle = CircleInPlay();
    if (!battle) return std::nullopt;
    const bool bossSpell = type == CardType::Tnt || type == CardType::Poison || type == CardType::Meteor;
    // The circle's own spell list picks the side; without a circle each card aims at the allies.
    const bool onEnemy = circle && std::find(circle->listCardSpell.begin(), circle->listCardSpell.end(),
                                             type) != circle->listCardSpell.end();
    const UnitList& side = onEnemy ? battle->listEnemy : battle->listPlayer;
    for (const auto& ref : side) {
        const PlayerBase* u = ref.get();
        // A unit whose capsule is off (a UFO pulling it, a clone still popping in) cannot be held.
        if (!u || u->isDead() || !u->capsule || !u->capsule->enabled()) continue;
        // Tnt, Poison and Meteor skip this filter; other enemy cards pass over the kinds the
        // circle lists.
        if (onEnemy && !bossSpell && circle &&
            std::find(circle->listCardVeriyfyChicken.begin(), circle->listCardVeriyfyChicken.end(),
                      u->typeChar) != circle->listCardVeriyfyChicken.end())
            continue;
        // The first unit in list order that passes wins, not the nearest or the strongest.
        return u->transform().position();
    }
    return std::nullopt;
}

}  // namespace Vexlore
