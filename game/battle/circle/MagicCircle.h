#pragma once
// The magic circle: while a battle card is pressed it lies on the ground under the pointer,
// follows it, and holds the units its trigger volume covers. Switching it off (the card being
// released) resolves the card on the held units. It also makes the hexagonal clone formation of
// the amount and multiply cards and the power preview of the battle HUD.
//   MagicCircle.cpp          life cycle, following, holding, acceptance rules, hex grid, clones
//   MagicCirclePower.cpp     the power preview
//   MagicCircleResolve.cpp   the resolution of a released card
//   MagicCircleSpells.cpp    spell launches, the cannon and the per-unit card effects
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "game/battle/units/PlayerBase.h"
#include "game/data/CardEnums.h"
#include "game/data/DataConfig.h"

namespace Engine {
class Collider;
}

namespace Vexlore {

class Card;
class UnitPoolLink;

class MagicCircle : public Engine::Behaviour {
public:
    // The single circle: the one that woke last and still exists, else the first in the scenes
    // (inactive ones included).
    static MagicCircle* Instance();

    float plusDuration = 0.2f;
    // Ground layers the follow ray may hit.
    Engine::LayerMask layer = Engine::LayerMask::kDefaultRaycastLayers;
    Engine::RaycastHit hit;
    // Units now held, in the order they entered.
    UnitList listHold;
    Engine::Ref<Card> currentCard;
    float DistancePlayerSpawn = 0.75f;
    // Cards that may be resolved even when the unit nearest the circle is an enemy.
    std::vector<CardType> listCardSpell;
    // Cards refused while an enemy of a boss kind is held.
    std::vector<CardType> listCardNotUseBoss;
    // The boss kinds.
    std::vector<TypeChar> listCardVeriyfyChicken;
    // Cards that may hold enemies of a boss kind.
    std::vector<CardType> listCardUseBoss;
    // While set, the circle stays there instead of following the pointer (the headless bot).
    std::optional<Engine::Vec3> pinnedPosition;

    // Seconds a removed unit takes to shrink away.
    static constexpr float kMinusShrink = 0.25f;
    static constexpr float kDivideShrink = 0.01f;
    // Where the circle sits over the ray's hit point.
    static constexpr float kLift = 0.05f;
    static constexpr float kPush = 0.68f;
    static constexpr float kRayLength = 100.f;
    // Cells closer than this to a unit are taken.
    static constexpr float kOccupiedThreshold = 0.75f;
    static constexpr float kEvolveGrowth = 1.7142857f;

    MagicCircle();
    MagicCircle(const MagicCircle& other);
    MagicCircle& operator=(const MagicCircle&) = delete;

    // The battle card configuration the runner holds.
    const DataConfig& dataConfig() const;
    // The type of the card being dragged; nullopt without one.
    std::optional<CardType> CurrentCardType() const;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

    // Whether the enemy unit on this collider may be held with the current card.
    bool VerifyHoldEnemy(const Engine::Collider& other) const;
    bool VerifyHoldEnemy(const PlayerBase* unit) const;
    // Whether the card may be resolved on these held units.
    // Some living enemy is of a kind a chicken card can turn.
    bool AnEnemyCanTakeAChicken() const;
    bool VerifyCardBoss(CardType card, const UnitList& hold) const;
    // Some member strictly closer than `threshold` to `position`.
    static bool IsPositionOccupied(Engine::Vec3 position, const std::vector<Engine::Vec3>& allPlayersOnMap,
                                   float threshold);
    // Axial (q, r) of a pointy-top grid with cell size `distance`, rounded to three decimals.
    static Engine::Vec3 HexToWorld(Engine::Vec3 origin, std::pair<int, int> hexCoord, float distance);
    // The breadth-first order in which cells around (0, 0) are tried.
    static constexpr std::pair<int, int> kHexNeighbours[6] = {{1, 0},  {1, -1}, {0, -1},
                                                              {-1, 0}, {-1, 1}, {0, 1}};
    // Places clones around `basePlayer`: `amount` plain clones, or with `isExponential` amount - 1
    // copies of `item`. Returns the clones made.
    std::vector<PlayerBase*> SpawnHexClones(PlayerBase* basePlayer, PlayerBase* item, int amount,
                                            float distance, float plusDuration, bool isExponential);
    // A unit of the kind placed at the circle: from the pool, else a plain ally template.
    PlayerBase* SpawnPlayerByType(TypeChar typeChar, bool isBot, UnitPoolLink* pool);
    // (ally change, enemy change) if the card were dropped now.
    std::pair<float, float> CalculateChangePower() const;
    // The living unit whose body the ray meets first; null when it meets none.
    static PlayerBase* UnitUnderRay(const Engine::Ray& ray);
    // The held unit nearest the circle (the earlier one on ties); null when none is held.
    PlayerBase* NearestHeld() const;
    // The units a divide card over these held units takes away, last held first.
    static std::vector<PlayerBase*> DivideRemovals(const UnitList& hold, int factor);

private:
    void HoldUnit(PlayerBase* unit);
    void Resolve();
    void Refuse(Card& card);
    void ResolveAmount(CardType type, PlayerBase* item);
    void LaunchSpell(CardType type);
    void ResolveCannon(PlayerBase* item);
    void ResolveDivide(CardType type);
    // Both return the unit that stands there afterwards: a transformed unit's successor, else u.
    PlayerBase* ResolvePerUnit(CardType type, PlayerBase* u);
    PlayerBase* ApplyCardEffect(CardType type, PlayerBase* u);
    void EvolveGrowth(PlayerBase* u);
    void CardAbility(CardType type, PlayerBase* u);
    void CloseCard(Card& card, CardType type);
    static void ShrinkAway(PlayerBase* unit, float duration, bool fromGroup);

    bool resolving_ = false;
};

}  // namespace Vexlore
