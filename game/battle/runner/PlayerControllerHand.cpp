// Dealing cards into the hand and taking them away.
#include <array>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Objects.h"
#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/runner/PlayerController.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {
// GetSelectedCardStart indexes both tables with Range(0, 4), so changing a table's length means
// changing that bound too.
constexpr std::array<int, 4> kPlusAmounts{1, 3, 5, 7};
constexpr std::array<int, 4> kMultiplyAmounts{2, 3, 4, 5};

// A card with no face sprite, or a face with no animator, is left as it is.
void SwitchOffFaceAnimator(Card& card) {
    if (Engine::SpriteRenderer* face = card.card.get())
        if (auto* animator = face->gameObject()->GetComponent<Engine::Animator>())
            animator->SetEnabled(false);
}
}  // namespace

// Clones and activates the template but does not put the card in the hand: callers finish it with
// Setup and AddToHand. Without a template it returns null, and callers must then stop.
Card* PlayerController::DealCard(CardType type, Engine::Transform* parent) {
    Card* templ = cardPrefab.get();
    if (!templ) {
        Engine::Log::Warning("PlayerController: no card template; " + ToString(type) + " not dealt");
        return nullptr;
    }
    Card* card = Engine::Instantiate(*templ, parent);
    card->gameObject()->SetActive(true);
    card->cardType = type;
    return card;
}

// Needs a non-null card that already has its final parent, since the hand is laid out again at the
// end.
void PlayerController::AddToHand(Card* card) {
    SwitchOffFaceAnimator(*card);
    // OnTriggerEnter skips cards with this flag, so a card in the hand can't be picked up again.
    card->isCollect = true;
    if (Engine::GameObject* shadow = card->fakeShadow.get()) shadow->SetActive(false);
    listCard.emplace_back(card);
    // Picking starts with the battle; until then the hand's colliders stay out of the way.
    for (Engine::Collider* col : card->gameObject()->GetComponentsInChildren<Engine::Collider>(true))
        col->SetEnabled(reachedEnd_);
    UpdateListPos();
}

// Does nothing unless both the effect template and cardPlayer exist. Without cardFirstPos the
// effect stays where it was created.
void PlayerController::PlayPickupEffect() {
    Engine::GameObject* effect = BattleTemplates::Get().effectCollectCard.get();
    Engine::Transform* hand = cardPlayer.get();
    if (!effect || !hand) return;
    Engine::GameObject* made = Engine::Instantiate(*effect, hand);
    if (Engine::Transform* anchor = cardFirstPos.get())
        made->transform().SetLocalPosition(anchor->localPosition());
    made->SetActive(true);
}

// Only two types get a rolled amount: Plus_1 takes 1, 3, 5 or 7, and x_x_2 takes 2, 3, 4 or 5. If
// both draws give index 2, the values are 5 and 4. Other types keep the template's amount. The
// amount is set before Setup so that Setup can see it.
void PlayerController::GetSelectedCardStart(CardType idcard) {
    // Both counts are drawn for every card, so the draws stay in step whatever is dealt.
    const int plus = kPlusAmounts[static_cast<size_t>(Engine::Random::Range(0, 4))];
    const int multiply = kMultiplyAmounts[static_cast<size_t>(Engine::Random::Range(0, 4))];
    Card* card = DealCard(idcard, &transform());
    if (!card) return;
    if (idcard == CardType::Plus_1) card->amount = static_cast<float>(plus);
    if (idcard == CardType::x_x_2) card->amount = static_cast<float>(multiply);
    card->Setup();
    card->transform().SetLocalScale(Engine::Vec3(0.8f));
    // Under the container like every other hand card, so the whole hand moves to the battle view.
    if (Engine::Transform* holder = cards.get()) card->transform().SetParent(holder, false);
    AddToHand(card);
    PlayPickupEffect();
}

// Like GetSelectedCardStart, but without random draws: the amount is 3 for whatever type is asked
// for.
void PlayerController::GetSelectedCard(CardType idcard) {
    Card* card = DealCard(idcard, &transform());
    if (!card) return;
    card->amount = 3;
    card->Setup();
    card->transform().SetLocalScale(Engine::Vec3(0.8f));
    if (Engine::Transform* holder = cards.get()) card->transform().SetParent(holder, false);
    AddToHand(card);
    PlayPickupEffect();
}

// Draws evenly over the unlocked records and keeps the template's amount. The card is created
// under the cards container, or under the player itself when there is none.
void PlayerController::GetRandomCard() {
    std::vector<CardType> unlocked;
    for (const auto& record : Profile::ListCardInfo())
        if (record.isUnlock) unlocked.push_back(record.cardType);
    if (unlocked.empty()) {
        Engine::Log::Warning("No unlocked cards available.");
        return;
    }
    // The upper bound is excluded, so five unlocked types give an index from 0 to 4. The empty
    // case has already returned.
    const CardType type =
        unlocked[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(unlocked.size())))];
    Card* card = DealCard(type, cards ? cards.get() : &transform());
    if (!card) return;
    card->Setup();
    card->transform().SetLocalScale(Engine::Vec3(1));
    AddToHand(card);
    PlayPickupEffect();
}

// Only deactivates the card; the object is not destroyed. Null is accepted, which makes
// RemoveRandomCard harmless on an empty hand.
void PlayerController::HideCard(Card* card) {
    if (card) card->gameObject()->SetActive(false);
}

// Takes a card out of the hand and returns it still active and under its old parent. The caller
// decides what becomes of it: RemoveRandomCard hides it, while Obstacle::TakeCards hangs it on the
// trap. Null means the hand was empty.
Card* PlayerController::RemoveRandomCardToHand() {
    // Dead references go first so the draw can't land on one: five entries with two dead leave
    // indexes 0 to 2.
    std::erase_if(listCard, [](const Engine::Ref<Card>& c) { return !c; });
    if (listCard.empty()) return nullptr;
    const int index = Engine::Random::Range(0, static_cast<int>(listCard.size()));
    Card* card = listCard[static_cast<size_t>(index)].get();
    listCard.erase(listCard.begin() + index);
    UpdateListPos();
    return card;
}

void PlayerController::RemoveRandomCard() {
    HideCard(RemoveRandomCardToHand());
}

// Dead entries give null, which HideCard ignores.
void PlayerController::RemoveAllCards() {
    for (const auto& c : listCard) HideCard(c.get());
    listCard.clear();
}

}  // namespace Vexlore
