/*
 * Runs the hit sequence shared by the traps. OnTriggerEnter filters contacts, then Hit works
 * through fixed steps and calls virtual hooks for the parts that differ between kinds. The base
 * hooks move the taken card onto the trap and leave the trap standing.
 */
#include "game/battle/track/Obstacle.h"

#include "engine/core/EulerAngles.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/PlayerController.h"

namespace Vexlore {
namespace {
// Removes dead references first, so a hand holding only destroyed cards counts as empty.
bool HandEmpty(PlayerController& runner) {
    std::erase_if(runner.listCard, [](const Engine::Ref<Card>& c) { return !c; });
    return runner.listCard.empty();
}
}  // namespace

void Obstacle::Awake() {
    // A collider that is already assigned is kept.
    if (!collider) collider = GetComponent<Engine::Collider>();
}

void Obstacle::OnCloned(const Engine::CloneMap& map) {
    map.Remap(cardCollected);
    map.Remap(root);
    map.Remap(collider);
}

void Obstacle::OnTriggerEnter(Engine::Collider& other) {
    Engine::Collider* own = collider.get();
    if (!own || !own->enabled() || !other.CompareTag("Hand")) return;
    // Traps switch their colliders off while the runner blinks; one met in the same step as the
    // first, or made after the runner listed the traps, is held off here as well.
    if (PlayerController* runner = PlayerController::Instance(); runner && runner->isInvicible) return;
    Hit();
}

void Obstacle::Hit() {
    PlayerController* runner = PlayerController::Instance();
    if (!runner) return;
    // 2.
    runner->StartInvincible();
    // 3.
    if (HandEmpty(*runner)) {
        // An empty hand ends the hit here: no sound, no effect, and no collider switched off by
        // Hit. The runner's invincibility has already started.
        OnEmptyHand();
        return;
    }
    // 4.
    BattleLinks::PlaySfx("losecard");
    TakeCards(*runner);
    // 5.
    if (Engine::GameObject* effect = BattleTemplates::Get().effectDestroyObstacle.get()) {
        Gameplay* gameplay = Gameplay::Instance();
        // Placed under the level rather than the trap, so the effect stays visible when AfterHit
        // deactivates the trap.
        Engine::GameObject* made = Engine::Instantiate(*effect, gameplay ? &gameplay->transform() : nullptr);
        Engine::Vec3 at;
        if (EffectPosition(at)) made->transform().SetPosition(at);
        made->SetActive(true);
    }
    // 6.
    if (Engine::Collider* c = HitCollider()) c->SetEnabled(false);
    // 7.
    AfterHit();
}

// The card leaves the hand but stays active, since it is to be seen on the trap.
void Obstacle::TakeCards(PlayerController& runner) {
    Card* card = runner.RemoveRandomCardToHand();
    if (!card) return;
    cardCollected = card;
    Engine::Transform& holder = root ? root->transform() : transform();
    Engine::Transform& t = card->transform();
    // Parented first, because the rotation and position below are local to the holder.
    t.SetParent(&holder);
    t.SetLocalRotation(Engine::Euler(kCaughtRotation));
    t.SetLocalPosition(kCaughtPosition);
}

bool Obstacle::EffectPosition(Engine::Vec3&) const {
    return false;
}

// Looks for a box collider, not the `collider` field. A trap without a box gives null, and Hit
// then switches nothing off.
Engine::Collider* Obstacle::HitCollider() {
    return GetComponent<Engine::BoxCollider>();
}

void Obstacle::TakeOneCard(PlayerController& runner) {
    runner.RemoveRandomCard();
}

void Obstacle::TakeEveryCard(PlayerController& runner) {
    runner.RemoveAllCards();
}

}  // namespace Vexlore
