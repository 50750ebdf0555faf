/*
 * Replaces a unit in battle by one of another kind when a transformation card is applied.
 * Transform looks up the card's row, takes the new unit from the pool, places it where the old one
 * stands and hands both to Common, Chicken or Fox. Each of these passes on side, group role and
 * progress, initialises the new unit, mends the battle's side lists and returns the old unit to
 * the pool last, since everything before still reads from it.
 */
#include "game/battle/units/UnitTransformation.h"

#include <algorithm>
#include <array>

#include "engine/pool/TemplatePool.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Level.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/units/PlayerBase.h"

namespace Vexlore {
namespace {

using C = CardType;
using K = TypeChar;

// One row per card. Chicken and Fox have zero scales because their own methods never read the row;
// a null sound makes Common play none. The array size must match the rows: a larger one would
// leave zeroed rows at the end that Params would still search.
constexpr std::array<TransformCardParams, 20> kParams{{
    {C::Dino, K::Dino, "dino", false, false, 1.1f, 1},
    {C::Turtle, K::Turtle, "Turtle", false, true, 1.1f, 1},
    {C::Squid, K::Squid, "Squid", false, true, 1.1f, 1},
    {C::Golem, K::Golem, "Golem", false, true, 1.1f, 1},
    {C::Dragon, K::Dragon, "Dragon", false, true, 1.1f, 1},
    {C::Horse, K::Horse, "Horse", false, true, 1.1f, 1},
    {C::Zombie, K::Zombie, "zombie", false, false, 1.6f, 1.5f},
    {C::Rifle, K::Rifle, "gun", false, false, 1.6f, 1.5f},
    {C::Pistol, K::Pistol, "gun", false, false, 1.6f, 1.5f},
    {C::ArcherWood, K::ArcherWood, "Bow", true, false, 1, 1},
    {C::Archer, K::Archer, "Bow", true, false, 1.6f, 1.5f},
    {C::SpiderMan, K::SpiderMan, "gun", false, false, 1.6f, 1.5f},
    {C::SpiderMiles, K::SpiderMiles, "gun", false, false, 1.6f, 1.5f},
    {C::Spider2099, K::Spider2099, "gun", false, false, 1.6f, 1.5f},
    {C::SpiderGwen, K::SpiderGwen, "gun", false, false, 1.6f, 1.5f},
    {C::Porcupine, K::Porcupine, nullptr, false, true, 1.1f, 1},
    {C::JellyFish, K::JellyFish, nullptr, false, true, 1.1f, 1},
    {C::KnightHorse, K::KnightHorse, nullptr, false, true, 1.1f, 1},
    {C::Chicken, K::Chicken, "chicken", false, false, 0, 0},
    {C::Fox, K::Fox, "fox", false, true, 0, 0},
}};

void SetCapsule(PlayerBase* unit, bool on) {
    if (unit && unit->capsule) unit->capsule->SetEnabled(on);
}

// Erases every reference to the unit, so a duplicate entry goes too.
void RemoveFrom(UnitList& list, const PlayerBase* unit) {
    std::erase_if(list, [&](const Engine::Ref<PlayerBase>& r) { return r.get() == unit; });
}

// The attack range is carried over only from a ranged unit; after a melee one the new unit keeps
// the range of its own kind.
void RangedFrom(PlayerBase* n, const PlayerBase* u) {
    n->isRanged = u->isRanged;
    if (u->isRanged) n->attackRange = u->attackRange;
}

void FireIdle(PlayerBase* n) {
    if (Engine::Animator* a = n->anim.get()) a->SetTrigger("Idle");
}

void ParentUnderLevel(PlayerBase* n) {
    if (Level* level = Level::Instance()) n->transform().SetParent(&level->transform());
}

// The new unit takes the old one's place in its group.
void TakeGroupRole(PlayerBase* n, PlayerBase* u) {
    // The members of a base unit's group point at it, so each must be turned to the new unit
    // before the old one goes back to the pool.
    if (u->isBase) {
        n->isBase = true;
        for (const auto& member : u->adj)
            if (member) member->basePlayer = n;
    } else {
        n->isBase = false;
        n->basePlayer = u->basePlayer;
    }
}

// Progress, tier, initialisation and the delayed stats refresh.
void Finish(PlayerBase* n, const PlayerBase* u) {
    n->upgradeProgress = u->upgradeProgress;
    // Counts repeats of the same kind: a Golem with 2 turned into a Golem again gets 3, while a
    // Turtle turned into a Golem starts at 0. It is set before Init, as is the progress.
    n->numChar = n->typeChar == u->typeChar ? u->numChar + 1 : 0;
    n->Init();
    n->CheckReOutFit(-1);
    Engine::Ref<PlayerBase> later(n);
    // The unit may be gone when the 0.1 seconds are over, so the callback holds a Ref and tests
    // it, and the call is linked to the unit's object.
    Engine::Tweens::DelayedCall(0.1f, [later] {
        if (later) later->CalculateStats();
    }).SetLink(n->gameObject());
}

void TakeEquipment(PlayerBase* n, const PlayerBase* u) {
    n->TakeCardCollected(u->Equipment());
}

void AppendSide(PlayerBase* n, const UnitList& side) {
    // Iterates over a copy, so the loop does not depend on `side` staying unchanged. Units already
    // in `adj` are not looked for and would be added again.
    for (const auto& unit : UnitList(side))
        if (unit) n->adj.emplace_back(unit);
}

}  // namespace

// The result points into the constant table, so it stays valid and must not be freed. A card
// without a row gives null, which Transform takes as "not a transformation".
const TransformCardParams* UnitTransformation::Params(CardType card) {
    for (const auto& p : kParams)
        if (p.card == card) return &p;
    return nullptr;
}

// A unit that did not come from the template pool is only hidden, not destroyed.
void UnitTransformation::ReturnToPool(PlayerBase* unit) {
    if (!unit) return;
    Engine::GameObject* go = unit->gameObject();
    // A pulse still running would go on scaling the unit after the pool has reset it.
    Engine::Tweens::Kill(&unit->transform());
    if (Engine::TemplatePool::IsSpawned(go))
        Engine::TemplatePool::Despawn(go);
    else
        go->SetActive(false);
}

// Every null return comes before the old unit is touched, so on failure it fights on as it was. On
// success the old unit has been given back, and the caller must go on with the returned one.
PlayerBase* UnitTransformation::Transform(PlayerBase* u, CardType card) {
    const TransformCardParams* p = Params(card);
    if (!u || !p) return nullptr;
    UnitPoolLink* pool = BattleLinks::Get().unitPool.get();
    if (!pool || !pool->TryGetPrefab(p->kind, u->isBot)) return nullptr;
    PlayerBase* n = pool->GetPrefab(p->kind, u->isBot);
    if (!n) return nullptr;
    n->transform().SetPositionAndRotation(u->transform().position(), u->transform().rotation());
    if (card == CardType::Chicken) return Chicken(u, n);
    if (card == CardType::Fox) return Fox(u, n);
    return Common(u, n, *p);
}

PlayerBase* UnitTransformation::Common(PlayerBase* u, PlayerBase* n, const TransformCardParams& p) {
    if (p.alwaysRanged)
        n->isRanged = true;
    else
        RangedFrom(n, u);
    if (p.sound) BattleLinks::PlaySfx(p.sound);
    ParentUnderLevel(n);
    n->isBot = u->isBot;
    if (p.idleTrigger) FireIdle(n);
    TakeGroupRole(n, u);

    Engine::Transform& t = n->transform();
    t.SetLocalScale(Engine::Vec3(0));
    const float settle = p.settle;
    // Grows from nothing to popIn in 0.5 seconds, then settles in 0.25: for a Zombie 0, 1.6, 1.5.
    // The transform is captured by reference and belongs to the new unit, so it may be used only
    // while `ref` still holds.
    Engine::Tweens::DOScale(t, p.popIn, 0.5f).OnComplete([&t, ref = Engine::Ref<PlayerBase>(n), settle] {
        if (ref) Engine::Tweens::DOScale(t, settle, 0.25f);
    });

    if (p.kind == TypeChar::ArcherWood || p.kind == TypeChar::Archer) n->Init();
    TakeEquipment(n, u);
    Finish(n, u);

    if (GameController* battle = GameController::Instance()) {
        UnitList& side = u->isBot ? battle->listEnemy : battle->listPlayer;
        // The old unit leaves the list first, or it would become a neighbour of its own
        // replacement.
        RemoveFrom(side, u);
        AppendSide(n, side);
    }
    ReturnToPool(u);
    return n;
}

PlayerBase* UnitTransformation::Chicken(PlayerBase* u, PlayerBase* n) {
    RangedFrom(n, u);
    BattleLinks::PlaySfx("chicken");
    ParentUnderLevel(n);
    n->isBot = u->isBot;
    TakeGroupRole(n, u);
    // The base values are fixed and the equipment emptied before Finish, so that Init and the
    // delayed stats refresh work from them and not from what the old unit wore.
    n->atkBase = 10;
    n->hpBase = 1;
    n->TakeCardCollected({});
    Finish(n, u);

    if (GameController* battle = GameController::Instance()) {
        Engine::Ref<GameController> owner(battle);
        if (u->isBot) {
            RemoveFrom(battle->listEnemy, u);
            // Taking the new unit out of both lists before adding it leaves it exactly once, on
            // its own side, whatever Init or an earlier use did with the lists.
            RemoveFrom(battle->listPlayer, n);
            RemoveFrom(battle->listEnemy, n);
            battle->listEnemy.emplace_back(n);
            n->listEnemy = OpposingList{owner, false};
        } else {
            RemoveFrom(battle->listPlayer, u);
            RemoveFrom(battle->listPlayer, n);
            RemoveFrom(battle->listEnemy, n);
            battle->listPlayer.emplace_back(n);
            n->listEnemy = OpposingList{owner, true};
        }
        AppendSide(n, n->isBot ? battle->listEnemy : battle->listPlayer);
    }
    ReturnToPool(u);
    return n;
}

PlayerBase* UnitTransformation::Fox(PlayerBase* u, PlayerBase* n) {
    // Both units stand at the same spot, so the old capsule is switched off before the new one is
    // switched on.
    SetCapsule(u, false);
    RangedFrom(n, u);
    BattleLinks::PlaySfx("fox");
    ParentUnderLevel(n);
    n->isBot = u->isBot;
    FireIdle(n);
    SetCapsule(n, true);
    TakeGroupRole(n, u);
    TakeEquipment(n, u);
    Finish(n, u);

    if (GameController* battle = GameController::Instance()) {
        RemoveFrom(battle->listPlayer, n);
        RemoveFrom(battle->listEnemy, n);
        UnitList& own = n->isBot ? battle->listEnemy : battle->listPlayer;
        own.emplace_back(n);
        // The flag is true for a player's unit and false for a bot's, the same values Chicken
        // writes out in its two branches.
        n->listEnemy = OpposingList{Engine::Ref<GameController>(battle), !n->isBot};
        RemoveFrom(u->isBot ? battle->listEnemy : battle->listPlayer, u);
        // The fox's group list is kept like every other transformed unit's.
        AppendSide(n, own);
    }
    ReturnToPool(u);
    return n;
}

}  // namespace Vexlore
