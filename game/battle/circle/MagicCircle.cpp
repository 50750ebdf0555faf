/*
 * Moves the magic circle with the pointer, tracks the units inside it and spawns new ones. Update
 * places the circle on a pinned point, at the feet of a unit under the pointer, or on the ground.
 * Trigger events then fill and empty listHold, with enemies filtered by the current card, and
 * NearestHeld chooses from that list. SpawnHexClones fills free hex cells around a base unit from
 * the pool or by copying. Awake publishes the circle in a world extension, where Instance looks
 * first, and OnDestroy withdraws it.
 */
#include "game/battle/circle/MagicCircle.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "engine/camera/Camera.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Level.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/runner/Card.h"
#include "game/battle/units/PositionGrid.h"
#include "game/battle/units/SideIndex.h"
#include "game/core/EventManager.h"
#include "game/data/CardFamily.h"

namespace Vexlore {
namespace {

// World extension that holds the registered circle, so each world has its own.
struct CircleSlot {
    Engine::Ref<MagicCircle> circle;
};

template <class T>
bool Contains(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

PlayerBase* UnitOn(const Engine::Collider& collider) {
    return collider.gameObject()->GetComponentInParent<PlayerBase>(true);
}

// Rounds to three decimals, halves to the even neighbour.
float Round3(double v) {
    // nearbyint follows the current rounding mode, which by default sends halves to even: 0.0625
    // becomes 62.5, then 62, then 0.062.
    return static_cast<float>(std::nearbyint(v * 1000.0) / 1000.0);
}

void SetCapsule(PlayerBase* unit, bool on) {
    if (unit && unit->capsule) unit->capsule->SetEnabled(on);
}

// The positions the clone formation must keep clear of: a walk over all of them, or their grid,
// as SideIndex's mode says (both in Check, answering with the walk).
class OccupiedCells {
public:
    explicit OccupiedCells(float threshold) : threshold_(threshold), grid_(threshold) {}
    // Fills only the structures that Taken will read in the current mode; Check needs both. The
    // mode is read afresh on each call, so it must not change during the object's lifetime: a
    // switch from Linear to Index would query a grid that lacks the earlier positions.
    void Add(Engine::Vec3 p) {
        if (SideIndex::mode() != SideIndex::Mode::Index) list_.push_back(p);
        if (SideIndex::mode() != SideIndex::Mode::Linear) grid_.Add(p);
    }
    bool Taken(Engine::Vec3 p) const {
        switch (SideIndex::mode()) {
            case SideIndex::Mode::Linear:
                return MagicCircle::IsPositionOccupied(p, list_, threshold_);
            case SideIndex::Mode::Check: {
                const bool reference = MagicCircle::IsPositionOccupied(p, list_, threshold_);
                SideIndex::RecordCheck(grid_.AnyCloser(p, threshold_) == reference);
                return reference;
            }
            case SideIndex::Mode::Index:
                break;
        }
        return grid_.AnyCloser(p, threshold_);
    }

private:
    float threshold_;
    std::vector<Engine::Vec3> list_;
    PositionGrid grid_;
};

}  // namespace

MagicCircle* MagicCircle::Instance() {
    // The slot is empty until Awake has run. The circle found by the search is not stored, so
    // until then each call searches again.
    if (MagicCircle* live = Engine::World::Current().Extension<CircleSlot>().circle.get()) return live;
    return Engine::FindObjectOfType<MagicCircle>(true);
}

// listCardVeriyfyChicken holds unit types, not cards. An enemy of such a type can be held only
// under a card from listCardUseBoss, and its presence in the hold rules out the cards in
// listCardNotUseBoss. A card that should work on these types has to be in the first card list and
// absent from the second.
MagicCircle::MagicCircle()
    : listCardSpell{CardType::Tnt,      CardType::Poison,   CardType::Meteor,   CardType::Ufo,
                    CardType::Chicken,  CardType::Plus_1_M, CardType::Plus_2_M, CardType::Plus_3_M,
                    CardType::Plus_4_M, CardType::Plus_5_M, CardType::Plus_6_M, CardType::x_d_2,
                    CardType::x_d_3},
      listCardNotUseBoss{CardType::Plus_1_M, CardType::Plus_2_M, CardType::Plus_3_M, CardType::Plus_4_M,
                         CardType::Plus_5_M, CardType::Plus_6_M, CardType::x_d_2,    CardType::x_d_3,
                         CardType::Chicken,  CardType::Ufo},
      listCardVeriyfyChicken{TypeChar::Necromancer, TypeChar::Skeleton, TypeChar::Boss, TypeChar::Dragon,
                             TypeChar::Golem},
      listCardUseBoss{CardType::Tnt, CardType::Poison, CardType::Meteor} {}

// Members missing from this list, such as listHold, pinnedPosition and hit, start at their
// defaults in the copy. A new setting that should survive cloning has to be added here by hand.
MagicCircle::MagicCircle(const MagicCircle& other)
    : Engine::Behaviour(other),
      plusDuration(other.plusDuration),
      layer(other.layer),
      currentCard(other.currentCard),
      DistancePlayerSpawn(other.DistancePlayerSpawn),
      listCardSpell(other.listCardSpell),
      listCardNotUseBoss(other.listCardNotUseBoss),
      listCardVeriyfyChicken(other.listCardVeriyfyChicken),
      listCardUseBoss(other.listCardUseBoss) {}

void MagicCircle::OnCloned(const Engine::CloneMap&) {
    // The holds are the original's.
    listHold.clear();
}

const DataConfig& MagicCircle::dataConfig() const {
    return BattleLinks::Config();
}

// Empty when no card is set or the card no longer exists; callers must treat that as a case of its
// own.
std::optional<CardType> MagicCircle::CurrentCardType() const {
    if (const Card* card = currentCard.get()) return card->cardType;
    return std::nullopt;
}

void MagicCircle::Awake() {
    // The last circle to wake takes the slot.
    Engine::World::Current().Extension<CircleSlot>().circle = this;
}

void MagicCircle::OnDestroy() {
    auto& slot = Engine::World::Current().Extension<CircleSlot>();
    // Another circle may have registered since this one woke; clearing the slot without the test
    // would remove that one.
    if (slot.circle.get() == this) slot.circle.Reset();
}

void MagicCircle::Update() {
    // A pinned position overrides the pointer completely: no ray is cast and hit keeps its old
    // value.
    if (pinnedPosition) {
        transform().SetPosition(*pinnedPosition);
        return;
    }
    Engine::Camera* cam = Engine::Camera::main();
    if (!cam) return;
    const Engine::Ray ray = cam->ScreenPointToRay(Engine::Input::mousePosition());
    // A finger over a unit's body means that unit: the circle goes to its feet. The ground ray
    // alone would land behind it, and only a press below the unit would reach it.
    if (PlayerBase* under = UnitUnderRay(ray)) {
        transform().SetPosition(under->transform().position() + Engine::Vec3(0, kLift, 0));
        return;
    }
    // The result goes into a local first, so a ray that misses the ground leaves both hit and the
    // circle's position as they were.
    Engine::RaycastHit found;
    if (Engine::Physics::Raycast(ray, &found, kRayLength, layer)) {
        hit = found;
        transform().SetPosition(found.point + Engine::Vec3(0, kLift, kPush));
    }
}

PlayerBase* MagicCircle::UnitUnderRay(const Engine::Ray& ray) {
    PlayerBase* nearest = nullptr;
    float best = kRayLength;
    // The hits are not assumed to be sorted, so the nearest is tracked by hand. best shrinks only
    // after a unit has passed the filters: a dead unit at distance 5 does not hide a living one at
    // 8.
    for (const Engine::RaycastHit& h :
         Engine::Physics::RaycastAll(ray, kRayLength, Engine::LayerMask::kDefaultRaycastLayers,
                                     Engine::QueryTriggerInteraction::Ignore)) {
        if (!h.collider || h.distance >= best) continue;
        if (!h.collider->CompareTag("Player") && !h.collider->CompareTag("Enemy")) continue;
        PlayerBase* unit = UnitOn(*h.collider);
        if (!unit || unit->isDead()) continue;
        best = h.distance;
        nearest = unit;
    }
    return nearest;
}

void MagicCircle::OnTriggerEnter(Engine::Collider& other) {
    if (other.CompareTag("Player")) {
        if (PlayerBase* unit = UnitOn(other)) HoldUnit(unit);
    } else if (other.CompareTag("Enemy") && VerifyHoldEnemy(other)) {
        HoldUnit(UnitOn(other));
    }
}

void MagicCircle::HoldUnit(PlayerBase* unit) {
    unit->Hold();
    // A capsule switched off and on under the circle enters again; the unit is held once.
    if (std::none_of(listHold.begin(), listHold.end(),
                     [&](const Engine::Ref<PlayerBase>& r) { return r.get() == unit; }))
        listHold.emplace_back(unit);
}

void MagicCircle::OnTriggerExit(Engine::Collider& other) {
    if (!other.CompareTag("Player") && !other.CompareTag("Enemy")) return;
    PlayerBase* unit = UnitOn(other);
    if (!unit) return;
    // The card is not checked on the way out, since it may have changed after the unit entered and
    // the hold must still end. An enemy refused on entry gets this call too, though it is not in
    // listHold.
    unit->CancelHold();
    auto it = std::find_if(listHold.begin(), listHold.end(),
                           [&](const Engine::Ref<PlayerBase>& r) { return r.get() == unit; });
    if (it != listHold.end()) listHold.erase(it);
}

bool MagicCircle::VerifyHoldEnemy(const Engine::Collider& other) const {
    return VerifyHoldEnemy(UnitOn(other));
}

bool MagicCircle::VerifyHoldEnemy(const PlayerBase* unit) const {
    if (!unit) return false;
    // Ordinary types pass under any card, or none. A Golem passes with Tnt, Poison or Meteor, but
    // not with Chicken and not when no card is set.
    if (!Contains(listCardVeriyfyChicken, unit->typeChar)) return true;
    const auto type = CurrentCardType();
    return type && Contains(listCardUseBoss, *type);
}

bool MagicCircle::AnEnemyCanTakeAChicken() const {
    const GameController* battle = GameController::Instance();
    // Without a battle to look through, the answer is yes; with one, an enemy list that is empty
    // or holds only dead or listed units gives no.
    if (!battle) return true;
    for (const auto& ref : battle->listEnemy) {
        const PlayerBase* u = ref.get();
        if (u && !u->isDead() && !Contains(listCardVeriyfyChicken, u->typeChar)) return true;
    }
    return false;
}

// One listed bot is enough to refuse the card for the whole hold: Ufo over a Skeleton bot and
// three ordinary units is refused. Units of those types that are not bots do not count, and an
// empty hold accepts any card.
bool MagicCircle::VerifyCardBoss(CardType card, const UnitList& hold) const {
    if (!Contains(listCardNotUseBoss, card)) return true;
    for (const auto& ref : hold) {
        const PlayerBase* u = ref.get();
        if (u && u->isBot && Contains(listCardVeriyfyChicken, u->typeChar)) return false;
    }
    return true;
}

PlayerBase* MagicCircle::NearestHeld() const {
    PlayerBase* best = nullptr;
    float bestDistance = 2000;
    const Engine::Vec3 at = transform().position();
    for (const auto& ref : listHold) {
        PlayerBase* u = ref.get();
        if (!u) continue;
        // The first live unit is taken whatever its distance, so the result is null only when no
        // live unit is held, even if all of them are 2000 or more away. On equal distances below
        // that limit the earlier entry wins.
        if (!best) best = u;
        const float d = glm::distance(u->transform().position(), at);
        if (d < bestDistance) {
            bestDistance = d;
            best = u;
        }
    }
    return best;
}

bool MagicCircle::IsPositionOccupied(Engine::Vec3 position, const std::vector<Engine::Vec3>& allPlayersOnMap,
                                     float threshold) {
    for (const Engine::Vec3& p : allPlayersOnMap)
        if (glm::distance(p, position) < threshold) return true;
    return false;
}

Engine::Vec3 MagicCircle::HexToWorld(Engine::Vec3 origin, std::pair<int, int> hexCoord, float distance) {
    const double q = hexCoord.first, r = hexCoord.second, d = distance;
    // Converts axial hex coordinates to the ground plane, keeping the origin's height. With
    // distance 1, cell (1, 0) is offset by x 1.732 and cell (0, 1) by x 0.866, z 1.5; both lie
    // about 1.732 from the origin, so neighbouring cells are the square root of 3 times distance
    // apart. The sums stay in double until they are rounded.
    return Engine::Vec3(origin.x + Round3((q * 1.7320508 + r * 0.8660254) * d), origin.y,
                        origin.z + Round3(r * 1.5 * d));
}

// Places clones by a breadth-first walk over hex cells, so cells fewer steps from basePlayer are
// tried before farther ones. In exponential mode the clones copy item; otherwise they are plain
// units of basePlayer's side. The result can be shorter than requested when no clone can be
// obtained.
std::vector<PlayerBase*> MagicCircle::SpawnHexClones(PlayerBase* basePlayer, PlayerBase* item, int amount,
                                                     float distance, float duration, bool isExponential) {
    std::vector<PlayerBase*> made;
    if (!basePlayer || !item) return made;
    basePlayer->CancelHold();
    item->CancelHold();

    const BattleTemplates& templates = BattleTemplates::Get();
    PlayerBase* templ =
        isExponential ? item
                      : (basePlayer->isBot ? templates.prefabEnemy.get() : templates.prefabPlayer.get());
    // In exponential mode item itself counts towards the total: amount 3 makes 2 clones, and
    // amount 1 makes none.
    const int count = isExponential ? amount - 1 : amount;
    const Engine::Vec3 origin = basePlayer->transform().position();
    const Engine::Quat rotation = item->transform().rotation();
    OccupiedCells occupied(kOccupiedThreshold);
    GameController* battle = GameController::Instance();
    if (battle)
        for (const auto& ally : battle->listPlayer)
            if (ally) occupied.Add(ally->transform().position());
    UnitPoolLink* pool = BattleLinks::Get().unitPool.get();
    Level* level = Level::Instance();

    std::deque<std::pair<int, int>> queue{{0, 0}};
    std::set<std::pair<int, int>> visited{{0, 0}};
    int placed = 0;
    while (placed < count && !queue.empty()) {
        const auto cell = queue.front();
        queue.pop_front();
        // Neighbours are queued before the cell itself is tested, so the walk passes through
        // occupied cells to the free ones beyond. Marking a cell as visited when it is queued
        // keeps it from being queued twice.
        for (const auto& step : kHexNeighbours) {
            const std::pair<int, int> next{cell.first + step.first, cell.second + step.second};
            if (visited.insert(next).second) queue.push_back(next);
        }
        // The origin is where basePlayer stands: it seeds the walk but takes no clone.
        if (cell == std::pair<int, int>{0, 0}) continue;
        const Engine::Vec3 pos = HexToWorld(origin, cell, distance);
        if (occupied.Taken(pos)) continue;

        PlayerBase* clone = nullptr;
        // The pool serves only plain clones, as an exponential one has to be a copy of item. If
        // the pool has nothing to give, the template below is used.
        if (!isExponential && pool && pool->TryGetPrefab(TypeChar::Human, basePlayer->isBot)) {
            clone = pool->GetPrefab(TypeChar::Human, basePlayer->isBot);
            if (clone) clone->transform().SetPositionAndRotation(pos, rotation);
        }
        if (!clone && templ) {
            clone = Engine::Instantiate(*templ, pos, rotation, nullptr);
            // A copy of an inactive template is inactive as well and has to be switched on.
            if (clone && !clone->gameObject()->activeSelf()) clone->gameObject()->SetActive(true);
        }
        // Nothing to place clones from: stop rather than search forever.
        if (!clone) break;

        SetCapsule(clone, false);
        // An exponential clone takes its scale, equipment and numChar from item, and gets a model
        // only if CardFamily has a card for its type. A plain clone begins with no collected cards
        // and numChar 0.
        if (isExponential) {
            clone->isPlusClone = false;
            clone->transform().SetLocalScale(item->transform().localScale());
            clone->AssignEquipment(item->Equipment());
            clone->numChar = item->numChar;
            if (auto card = CardFamily::CardOf(clone->typeChar)) clone->SetModel(*card);
        } else {
            clone->isPlusClone = true;
            clone->TakeCardCollected({});
            clone->numChar = 0;
        }
        // Set before Init and CalculateStats, so both run with the clone's link to its base
        // already in place.
        clone->basePlayer = basePlayer;
        clone->isBase = false;
        clone->Init();
        clone->CalculateStats();
        if (level) clone->transform().SetParent(&level->transform());

        // A pooled unit can be handed out more than once and may still be listed from an earlier
        // use; adj keeps one entry per unit.
        if (std::none_of(basePlayer->adj.begin(), basePlayer->adj.end(),
                         [&](const Engine::Ref<PlayerBase>& r) { return r.get() == clone; }))
            basePlayer->adj.emplace_back(clone);
        // Reserves the cell at once, so later cells in this walk also keep their distance from the
        // new clone's destination.
        occupied.Add(pos);
        clone->MoveWhenDuplicate(pos, duration, clone->transform().localScale().x);
        made.push_back(clone);
        ++placed;
    }
    // Announced once for the whole batch, even if no clone was placed; only the early return for a
    // null argument skips it.
    EventManager::Annouce(EventType::ChangePower);
    return made;
}

// Asks the pool for the exact type and side first. Without a pool, or when it yields nothing, a
// copy of the plain ally template takes its place, and the caller must expect null if that
// template is missing too.
PlayerBase* MagicCircle::SpawnPlayerByType(TypeChar typeChar, bool isBot, UnitPoolLink* pool) {
    const Engine::Vec3 at = transform().position();
    const Engine::Quat rotation = transform().rotation();
    if (pool && pool->TryGetPrefab(typeChar, isBot)) {
        if (PlayerBase* unit = pool->GetPrefab(typeChar, isBot)) {
            unit->transform().SetPositionAndRotation(at, rotation);
            return unit;
        }
    }
    PlayerBase* templ = BattleTemplates::Get().prefabPlayer.get();
    if (!templ) return nullptr;
    PlayerBase* unit = Engine::Instantiate(*templ, at, rotation, nullptr);
    if (unit && !unit->gameObject()->activeSelf()) unit->gameObject()->SetActive(true);
    return unit;
}

}  // namespace Vexlore
