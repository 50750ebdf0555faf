#pragma once
// The twenty cards that turn a held unit into a unit of another kind. The new unit comes from the
// unit pool and takes the old one's place, side, group role, equipment and upgrade progress; the old
// one goes back to the pool. A unit turned into its own kind rises one model tier.
#include <optional>

#include "game/data/CardEnums.h"

namespace Vexlore {

class PlayerBase;

struct TransformCardParams {
    CardType card;
    TypeChar kind;
    const char* sound;  // null: none
    bool alwaysRanged;  // else the ranged flag (and range) come from the old unit
    bool idleTrigger;
    float popIn;   // scale reached over 0.5 s; <= 0 for no pop-in
    float settle;  // then over 0.25 s
};

class UnitTransformation {
public:
    // The parameters of a transformation card, or null for any other card.
    static const TransformCardParams* Params(CardType card);
    static bool IsTransformCard(CardType card) { return Params(card) != nullptr; }

    // Turns `u` by `card`. Returns the new unit; null (u unchanged) when `card` is no
    // transformation card or the pool has no unit of the kind for u's side.
    static PlayerBase* Transform(PlayerBase* u, CardType card);

    // Back to the unit pool: despawned when the pool made it, else just put away.
    static void ReturnToPool(PlayerBase* unit);

private:
    static PlayerBase* Common(PlayerBase* u, PlayerBase* n, const TransformCardParams& p);
    static PlayerBase* Chicken(PlayerBase* u, PlayerBase* n);
    static PlayerBase* Fox(PlayerBase* u, PlayerBase* n);
};

}  // namespace Vexlore
