// The power preview of the card being dragged, for the battle HUD.
#include <cmath>

#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/circle/MagicCircle.h"
#include "game/battle/level/GameController.h"
#include "game/data/CardFamily.h"

namespace Vexlore {
namespace {

// Rounds to the nearest whole number, with halves going to the even neighbour under the default
// rounding mode: 2.5 gives 2 and 3.5 gives 4.
float RoundEven(float v) {
    return static_cast<float>(std::nearbyint(static_cast<double>(v)));
}

}  // namespace

std::vector<PlayerBase*> MagicCircle::DivideRemovals(const UnitList& hold, int factor) {
    std::vector<PlayerBase*> held;
    for (const auto& ref : hold)
        if (ref) held.push_back(ref.get());
    const int n = static_cast<int>(held.size());
    if (n == 0 || factor <= 0) return {};
    // The quotient rounds down, so leftover units go as well: 7 held with factor 3 keeps 2 and
    // removes 5.
    int keep = n / factor;
    // With fewer units than the factor the quotient is 0, and one unit is taken instead of all: 2
    // held with factor 3 keeps 1. When either side is down to one unit, keeping n + 1 makes the
    // count to remove negative, so the loop below takes nothing.
    if (keep <= 0) {
        const GameController* battle = GameController::Instance();
        const bool lastOfASide = battle && (battle->listPlayer.size() == 1 || battle->listEnemy.size() == 1);
        keep = lastOfASide ? n + 1 : n - 1;
    }
    std::vector<PlayerBase*> removed;
    for (int i = n - 1; i >= 0 && static_cast<int>(removed.size()) < n - keep; --i)
        removed.push_back(held[i]);
    return removed;
}

std::pair<float, float> MagicCircle::CalculateChangePower() const {
    PlayerBase* nearest = NearestHeld();
    const auto type = CurrentCardType();
    if (!nearest || !type) return {0, 0};

    // The power of one plain unit is rounded before it is multiplied, and a negative amount comes
    // out as a loss.
    if (CardFamily::IsAmount(*type)) {
        const float n = static_cast<float>(CardFamily::Amount(*type));
        const BattleTemplates& templates = BattleTemplates::Get();
        if (nearest->isBot) {
            const PlayerBase* plain = templates.prefabEnemy.get();
            return {0, n * (plain ? RoundEven(plain->GetBasePower()) : 0)};
        }
        const PlayerBase* plain = templates.prefabPlayer.get();
        return {n * (plain ? RoundEven(plain->GetBuffedPower()) : 0), 0};
    }

    float ally = 0, enemy = 0;
    // A divide card shows the power of the units it would take away.
    if (CardFamily::IsDivide(*type)) {
        for (PlayerBase* u : DivideRemovals(listHold, CardFamily::Factor(*type)))
            (u->isBot ? enemy : ally) -= u->GetPower();
        return {ally, enemy};
    }
    const bool multiply = CardFamily::IsMultiply(*type);
    for (const auto& ref : listHold) {
        PlayerBase* u = ref.get();
        if (!u) continue;
        // The original is already on the field, so only the extra copies count: factor 3 on a unit
        // of power 10 adds 20.
        const float value = multiply ? u->GetPower() * static_cast<float>(CardFamily::Factor(*type) - 1)
                                     : RoundEven(u->CalculateUpPower(*type));
        (u->isBot ? enemy : ally) += value;
    }
    return {ally, enemy};
}

}  // namespace Vexlore
