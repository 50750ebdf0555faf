// What the runner meets on the track: cards, coins, keys, jump pads and the end trigger.
#include "engine/physics/Collider.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/runner/PlayerController.h"
#include "game/core/EventManager.h"

namespace Vexlore {

// Where a hand card's face sits on its card: the template's place, so that a card taken on the
// track lies in the fan like a dealt one. A fixed (0, 1, 0) held it a card's height above its slot,
// over the player's army.
Engine::Vec3 PlayerController::FaceRestPlace() const {
    const Card* templ = cardPrefab.get();
    const Engine::Transform* face =
        templ && templ->transform().childCount() > 0 ? templ->transform().GetChild(0) : nullptr;
    return face ? face->localPosition() : Engine::Vec3(0, 1, 0);
}

void PlayerController::OnTriggerEnter(Engine::Collider& other) {
    // A pick-up met by two of the runner's colliders in one step is taken once.
    if (!other.isActive()) return;
    Engine::GameObject* go = other.gameObject();

    if (other.CompareTag("Card")) {
        Engine::Transform* parent = go->transform().parent();
        Card* card = parent ? parent->gameObject()->GetComponent<Card>() : nullptr;
        if (card && !card->isCollect) {
            // 1.
            if (Engine::GameObject* shadow = card->fakeShadow.get()) shadow->SetActive(false);
            BattleLinks::PlaySfx("card");
            PlayPickupEffect();
            // 2.
            if (numCardOwn == 0)
                if (Engine::Animator* hand = handAnim.get()) hand->Play("HandGetCard");
            numCardOwn += 1;
            // 3.
            if (Engine::Transform* anchor = cardFirstPos.get())
                card->transform().SetPosition(anchor->position());
            Engine::Transform& t = card->transform();
            if (t.childCount() > 0) {
                Engine::GameObject* child = t.GetChild(0)->gameObject();
                if (auto* animator = child->GetComponent<Engine::Animator>()) animator->SetEnabled(false);
                child->transform().SetLocalPosition(FaceRestPlace());
            }
            // 4. Re-parented first, so the layout's local places are the hand's.
            if (Engine::Transform* holder = cards.get()) t.SetParent(holder);
            AddToHand(card);
            timeCollectCard += 1;
        }
    }

    if (other.CompareTag("Key") || other.CompareTag("Coin")) {
        BattleLinks::PlaySfx("key");
        go->SetActive(false);
        if (Engine::ParticleBurst* fx = fxCollectCoin.get()) {
            fx->gameObject()->SetActive(true);
            fx->Play();
        }
        if (other.CompareTag("Key")) {
            countKeyCollectOnPlay += 1;
        } else {
            if (Gameplay* gameplay = Gameplay::Instance()) gameplay->CoinsEarned += 10;
            if (GlobalUiLink* ui = BattleLinks::Get().globalUi.get()) {
                ui->UpdateMoney(true);
                ui->FlyCoinFrom(go->transform().position());
            }
            EventManager::Annouce(EventType::CollectCoin);
        }
    }

    if (other.CompareTag("Jump")) {
        BattleLinks::PlaySfx("evolve");
        Jump();
    }

    if (other.CompareTag("End") && !reachedEnd_) ReachEnd(other);
}

}  // namespace Vexlore
