#pragma once
// The rules of the hero panel's talent summons: the rising price of a single summon, the candidates,
// the draws (the first-ever draw is fixed) and the levels the results grant.
#include <optional>
#include <string>
#include <vector>

#include "game/data/CardEnums.h"
#include "game/data/DataHero.h"
#include "game/data/HeroEnums.h"
#include "game/data/RollRatioConfig.h"

namespace Vexlore {

struct CardHeroSummonResult {
    CardHeroType cardType = CardHeroType::Attack;
    std::string name;
};

class TalentSummon {
public:
    static constexpr int kPriceTen = 950;

    // 2 x the single summons made so far + 1 souls.
    static int PriceOne();
    // The talent records below their talent's maxLv, in record order; only talents of `rarity`
    // when given.
    static std::vector<CardHeroSummonResult> Candidates(const DataHero& hero,
                                                        std::optional<CardRarity> rarity = {});
    // `count` independent draws. While no single summon was ever made the result is the first
    // candidate; otherwise weighted by the talents' rarities. Empty without candidates.
    static std::vector<CardHeroSummonResult> Draw(int count,
                                                  const std::vector<CardHeroSummonResult>& candidates,
                                                  const DataHero& hero, const RollRatioConfig& roll);
    // One level per result (a talent drawn twice gains two).
    static void Grant(const std::vector<CardHeroSummonResult>& results);
};

}  // namespace Vexlore
