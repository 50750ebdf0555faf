#pragma once
// The rules of the collection's card summons, read from the profile and the catalogues: who can be
// drawn, the weighted draws, the copies a result grants, the collection level the summons raise and
// whether the two summon buttons can be pressed. The panels show what these decide.
#include <optional>
#include <vector>

#include "game/data/CardEnums.h"
#include "game/data/DataConfig.h"
#include "game/data/SummoningRateCollection.h"

namespace Vexlore {

class CardSummon {
public:
    static constexpr int kPriceOne = 100;
    static constexpr int kPriceTen = 950;

    // The profile's card records, in record order, that are unlocked, whose card can be upgraded
    // and whose level is below the card's maxLv; only cards of type `only` when given.
    static std::vector<CardType> Candidates(const DataConfig& config, std::optional<CardType> only = {});
    // `count` independent draws weighted by the rarity odds of the collection level; empty without
    // candidates.
    static std::vector<CardType> Draw(int count, const std::vector<CardType>& candidates,
                                      const DataConfig& config, const SummoningRateCollection& rates);
    // One owned copy per result; a card still at level 0 or below becomes playable at level 1.
    static void GrantCopies(const std::vector<CardType>& results);
    // Counts n summons towards the collection level; at most one level is gained per call and the
    // level stops at the table's highest.
    static void MoreAmountCard(int n, const SummoningRateCollection& rates);

    // Copies still needed to bring every unlocked upgradable card to its maxLv (copies already
    // owned are not subtracted).
    static int CopiesToMaxAll(const DataConfig& config);
    struct RollState {
        bool canOne = false;
        bool canTen = false;
        // At least one card is unlocked and every unlocked card is at its maxLv.
        bool allMaxed = false;
    };
    static RollState CheckCanRoll(int coins, const DataConfig& config);
};

}  // namespace Vexlore
