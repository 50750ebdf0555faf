/*
 * Runs the talent summons in three steps: Candidates filters the profile's talent records, Draw
 * picks from them, and Grant writes the picks back as levels. Draw only reads the profile, so
 * nothing is gained until its results go to Grant. PriceOne and the fixed first draw both depend
 * on Profile::CountStatRolled.
 */
#include "game/meta/TalentSummon.h"

#include "game/meta/HudRules.h"
#include "game/profile/Profile.h"

namespace Vexlore {

int TalentSummon::PriceOne() {
    return HudRules::NumSoulNeed(Profile::CountStatRolled());
}

std::vector<CardHeroSummonResult> TalentSummon::Candidates(const DataHero& hero,
                                                           std::optional<CardRarity> rarity) {
    std::vector<CardHeroSummonResult> out;
    for (const CardHeroInfo& record : Profile::_statCardList()) {
        const CardHeroConfig* talent = hero.FindTalent(record.cardName);
        // Skips records the catalogue does not know and talents at their cap: with maxLv 5, level
        // 4 stays and level 5 drops out.
        if (!talent || record.currentLevel >= talent->maxLv) continue;
        if (rarity && talent->rarity != *rarity) continue;
        out.push_back({record.cardType, record.cardName});
    }
    return out;
}

std::vector<CardHeroSummonResult> TalentSummon::Draw(int count,
                                                     const std::vector<CardHeroSummonResult>& candidates,
                                                     const DataHero& hero, const RollRatioConfig& roll) {
    std::vector<CardHeroSummonResult> results;
    if (candidates.empty()) return results;
    // Read once before the loop, so in a first-ever draw every result is candidate 0, whatever the
    // count.
    const bool firstEver = Profile::CountStatRolled() == 0;
    std::vector<CardRarity> rarities;
    for (const CardHeroSummonResult& c : candidates) {
        const CardHeroConfig* talent = hero.FindTalent(c.name);
        // An unknown talent still gets an entry, because the rolled index into rarities is used on
        // candidates and the two must line up.
        rarities.push_back(talent ? talent->rarity : CardRarity::None);
    }
    for (int i = 0; i < count; ++i) {
        // Every candidate has a weight, so the weighted pick always stands in for a uniform one.
        int index = firstEver ? 0 : roll.RollTalent(rarities);
        // A roll outside the list falls back to the first candidate.
        if (index < 0 || index >= static_cast<int>(candidates.size())) index = 0;
        results.push_back(candidates[index]);
    }
    return results;
}

void TalentSummon::Grant(const std::vector<CardHeroSummonResult>& results) {
    for (const CardHeroSummonResult& r : results) Profile::SetLevelStat(r.name);
}

}  // namespace Vexlore
