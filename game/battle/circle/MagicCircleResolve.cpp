// The resolution of a released card: entry and refusal, dispatch by card family, the amount and
// divide cards, and the closing steps every accepted card runs.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/circle/MagicCircle.h"
#include "game/battle/level/GameController.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/PlayerController.h"
#include "game/core/EventManager.h"
#include "game/data/CardFamily.h"
#include "game/data/PlayerProgress.h"
#include "game/services/Analytics.h"

namespace Vexlore {
namespace {

void SetCapsule(PlayerBase* unit, bool on) {
    if (unit && unit->capsule) unit->capsule->SetEnabled(on);
}

void RemoveFrom(UnitList& list, const PlayerBase* unit) {
    std::erase_if(list, [&](const Engine::Ref<PlayerBase>& r) { return r.get() == unit; });
}

// "<card>_used_level_<level>" through the analytics facade, at the player's level of the card.
void UseCardBattleEvent(CardType type) {
    Analytics::LogCardUsed(ToString(type), PlayerProgress::Current().TakeDataCharacter(type));
}

}  // namespace

void MagicCircle::OnDisable() {
    if (resolving_) return;
    pinnedPosition.reset();
    // A press in the next frame may come before any physics step has dropped the old contacts;
    // switching the volume off and on makes every unit under it enter afresh.
    for (Engine::Collider* volume : gameObject()->GetComponents<Engine::Collider>())
        if (volume->enabled()) {
            volume->SetEnabled(false);
            volume->SetEnabled(true);
        }
    // Only the card switching the circle itself off resolves; a circle torn down with its scene,
    // or hidden with its parent, just lets go of its units.
    if (gameObject()->activeSelf() || Engine::World::Current().isQuitting()) {
        if (!Engine::World::Current().isQuitting())
            for (const auto& ref : UnitList(listHold))
                if (PlayerBase* u = ref.get()) u->CancelHold();
        listHold.clear();
        return;
    }
    resolving_ = true;
    Resolve();
    resolving_ = false;
}

void MagicCircle::Refuse(Card& card) {
    if (PlayerController* runner = PlayerController::Instance()) {
        runner->ActionDragToUnit(transform().position());
        runner->UpdateListPos2();
    }
    if (Engine::SpriteRenderer* glow = card.effect.get()) glow->color.a = 0;
    card.ShowRefused();
}

void MagicCircle::Resolve() {
    // Units that died or went away while held count as not held.
    std::erase_if(listHold, [](const Engine::Ref<PlayerBase>& r) {
        PlayerBase* u = r.get();
        if (u && (u->isDead() || !u->gameObject()->activeInHierarchy())) {
            u->CancelHold();
            return true;
        }
        return !u;
    });
    Card* card = currentCard.get();
    if (!card) {
        for (const auto& ref : UnitList(listHold)) ref->CancelHold();
        listHold.clear();
        return;
    }
    if (listHold.empty()) {
        Refuse(*card);
        return;
    }
    const CardType type = card->cardType;
    PlayerBase* item = NearestHeld();
    const bool spellLike = std::find(listCardSpell.begin(), listCardSpell.end(), type) != listCardSpell.end();
    // The chicken is a curse for the enemy: it may skip the ally rule, but it is not turned on the
    // player's own army while an enemy could take it. When no living enemy can (skeletons, bosses,
    // dragons, the necromancer), refusing it everywhere would leave the card in the hand for good
    // and the fight would never start, so then it goes where it was dropped.
    const bool curseOnAlly = type == CardType::Chicken && !item->isBot && AnEnemyCanTakeAChicken();
    if (!(spellLike || !item->isBot) || curseOnAlly || !VerifyCardBoss(type, listHold)) {
        Refuse(*card);
        for (const auto& ref : UnitList(listHold))
            if (PlayerBase* u = ref.get()) u->CancelHold();
        listHold.clear();
        return;
    }

    if (CardFamily::IsAmount(type)) {
        ResolveAmount(type, item);
    } else if (CardFamily::IsSpell(type)) {
        LaunchSpell(type);
    } else if (type == CardType::Cannon) {
        ResolveCannon(item);
    } else if (CardFamily::IsDivide(type)) {
        ResolveDivide(type);
    } else {
        // A transformed unit has gone back to the pool; its successor takes its place in the
        // held list, so the closing steps (the collect effect) land on the unit now standing.
        for (size_t i = 0; i < listHold.size(); ++i)
            if (PlayerBase* u = listHold[i].get()) {
                PlayerBase* standing = ResolvePerUnit(type, u);
                if (i < listHold.size()) listHold[i] = Engine::Ref<PlayerBase>(standing);
            }
    }
    CloseCard(*card, type);
}

void MagicCircle::ShrinkAway(PlayerBase* unit, float duration, bool fromGroup) {
    Engine::Ref<PlayerBase> ref(unit);
    Engine::Tweens::DOScale(unit->transform(), 0.f, duration).OnComplete([ref, fromGroup] {
        PlayerBase* u = ref.get();
        if (!u) return;
        if (GameController* battle = GameController::Instance()) {
            UnitList& side = u->isBot ? battle->listEnemy : battle->listPlayer;
            RemoveFrom(side, u);
            if (fromGroup && !side.empty())
                if (PlayerBase* first = side.front().get()) RemoveFrom(first->adj, u);
        }
        u->gameObject()->SetActive(false);
        // The side lost a unit: the power bar shows the new totals.
        EventManager::Annouce(EventType::ChangePower);
    });
}

void MagicCircle::ResolveAmount(CardType type, PlayerBase* item) {
    BattleLinks::PlaySfx("evolve");
    if (PlayerController* runner = PlayerController::Instance()) runner->timeUsePlus += 1;
    const int n = CardFamily::Amount(type);
    if (n < 0) {
        const UnitList firstHeld(listHold.begin(), listHold.begin() + std::min<size_t>(listHold.size(), -n));
        for (const auto& ref : firstHeld)
            if (PlayerBase* u = ref.get()) ShrinkAway(u, kMinusShrink, false);
        return;
    }
    if (n > 0) {
        // A unit outside every group gathers its clones around itself.
        PlayerBase* base = item->isBase ? item : item->basePlayer.get();
        if (!base) base = item;
        SpawnHexClones(base, item, n, DistancePlayerSpawn, plusDuration, false);
    }
    SetCapsule(item, true);
    EventManager::Annouce(EventType::ChangePower);
}

void MagicCircle::ResolveDivide(CardType type) {
    for (PlayerBase* u : DivideRemovals(listHold, CardFamily::Factor(type)))
        ShrinkAway(u, kDivideShrink, true);
}

void MagicCircle::CloseCard(Card& card, CardType type) {
    if (!CardFamily::IsSpell(type))
        if (Engine::GameObject* effect = BattleTemplates::Get().effectCollectCard.get())
            for (const auto& ref : UnitList(listHold))
                if (PlayerBase* u = ref.get()) {
                    Engine::GameObject* made = Engine::Instantiate(*effect, &u->transform());
                    made->transform().SetLocalPosition(Engine::Vec3(0));
                }
    Engine::Ref<Card> keep(&card);
    card.OnHideCard();
    if (Card* still = keep.get()) still->gameObject()->SetActive(false);
    PlayerController* runner = PlayerController::Instance();
    if (runner) runner->UpdateListPos2();
    for (const auto& ref : UnitList(listHold))
        if (PlayerBase* u = ref.get()) u->CancelHold();
    UseCardBattleEvent(type);
    listHold.clear();
    if (runner) runner->CheckWinGameAfterCard();
}

}  // namespace Vexlore
