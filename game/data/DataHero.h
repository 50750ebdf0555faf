#pragma once
#include <string_view>
#include <vector>

#include "game/data/BaseStats.h"
#include "game/data/CardHeroConfig.h"
#include "game/data/Data.h"
#include "game/data/PlayerProgress.h"

namespace Vexlore {

// The hero: base stats and the talent catalogue. The formulas read the player's talent records; the
// forms without a PlayerProgress argument read the installed one.
class DataHero : public Data {
public:
    BaseStats baseStat;
    std::vector<CardHeroConfig> listCardHeroConfig;  // display order

    // Files the talents by kind (the map keeps the last talent of each kind; formulas use the list).
    void Init() override;

    // The unlocked talents' total for one hero stat.
    float GetStatBuff(CardHeroType type, int plusLevel, const PlayerProgress& progress) const;
    float GetStatBuff(CardHeroType type, int plusLevel) const;
    // One talent's value, by the first record of that name; 0 when missing or locked.
    float GetStatBuff(std::string_view name, int plusLevel, const PlayerProgress& progress) const;
    float GetStatBuff(std::string_view name, int plusLevel) const;
    // The five talent totals (zeros for a player without talents).
    BaseStats GetStatsBuff(const PlayerProgress& progress) const;
    BaseStats GetStatsBuff() const;
    // Talent totals plus baseStat.
    BaseStats GetStats(const PlayerProgress& progress) const;
    BaseStats GetStats() const;
    // One member of GetStats; 0 for a value outside the enumeration.
    float GetStats(CardHeroType type, const PlayerProgress& progress) const;
    float GetStats(CardHeroType type) const;
    // maxLv of the first talent of that name (0 when none).
    int MaxLvCardByName(std::string_view name) const;
    const CardHeroConfig* FindTalent(std::string_view name) const;

private:
    float SumRowsNamed(std::string_view name, int level, int plusLevel) const;
};

}  // namespace Vexlore
