// Card stat curves at the player's level of each card.
#include <algorithm>

#include "game/data/CardCurves.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {

// Returns the first row of the type, pointing into the caller's list, or null when there is none.
// ListBuff passes that null on to CardCurves unchanged.
const CardData* FindRow(const std::vector<CardData>& list, CardType type) {
    for (const CardData& row : list)
        if (row.cardType == type) return &row;
    return nullptr;
}

// Joins the two inputs of a curve: the card's row from the catalogue list and the player's own
// level, which is 1 for a card without a record.
float ListBuff(CardType type, const std::vector<CardData>& list, bool countLevel, UnitStats stat) {
    return CardCurves::ListStat(FindRow(list, type), stat, Profile::TakeDataCharacter(type), countLevel);
}

// For callers that already hold the row. It saves the search and has no countLevel switch.
float RowBuff(CardType type, const CardData* row, UnitStats stat) {
    return CardCurves::RowStat(row, stat, Profile::TakeDataCharacter(type));
}

}  // namespace

// The list getters from here on differ only in the stat they name; the level and row lookup is
// shared in ListBuff.
float Profile::GetCardAtkBuff(CardType type, const std::vector<CardData>& list, bool countLevel) {
    return ListBuff(type, list, countLevel, UnitStats::Attack);
}
float Profile::GetCardHpBuff(CardType type, const std::vector<CardData>& list, bool countLevel) {
    return ListBuff(type, list, countLevel, UnitStats::Hp);
}
float Profile::GetCardCritDamageBuff(CardType type, const std::vector<CardData>& list, bool countLevel) {
    return ListBuff(type, list, countLevel, UnitStats::CritDmg);
}
float Profile::GetCardCritChangeBuff(CardType type, const std::vector<CardData>& list, bool countLevel) {
    return ListBuff(type, list, countLevel, UnitStats::CritChange);
}
float Profile::GetCardAtkSpeedBuff(CardType type, const std::vector<CardData>& list, bool countLevel) {
    return ListBuff(type, list, countLevel, UnitStats::AtkSpeed);
}

// The row getters mirror the list ones through RowBuff. Range is offered only in this form.
float Profile::GetCardAtkBuff(CardType type, const CardData* row) {
    return RowBuff(type, row, UnitStats::Attack);
}
float Profile::GetCardHpBuff(CardType type, const CardData* row) {
    return RowBuff(type, row, UnitStats::Hp);
}
float Profile::GetCardCritDmgBuff(CardType type, const CardData* row) {
    return RowBuff(type, row, UnitStats::CritDmg);
}
float Profile::GetCardCritChangeBuff(CardType type, const CardData* row) {
    return RowBuff(type, row, UnitStats::CritChange);
}
float Profile::GetCardRangeBuff(CardType type, const CardData* row) {
    return RowBuff(type, row, UnitStats::Range);
}
float Profile::GetCardAtkSpeedBuff(CardType type, const CardData* row) {
    return RowBuff(type, row, UnitStats::AtkSpeed);
}

// Returns fresh copies, so the levelled stat is written into them and the shared catalogue assets
// stay unchanged. A card without a row gives an empty list.
std::vector<SpecialAbiAsset> Profile::GetCardSpecialBuff(CardType type, const std::vector<CardData>& list,
                                                         bool countLevel) {
    std::vector<SpecialAbiAsset> copies;
    const CardData* row = FindRow(list, type);
    if (!row) return copies;
    // The level stops counting at the card's maximum: with maxLv 10, a level 14 card gets n = 10
    // and a level 3 card n = 3.
    const int n = std::min(row->maxLv, TakeDataCharacter(type));
    for (const SpecialAbi& entry : row->stats.specials) {
        const SpecialAbiAsset* asset = entry.baseSpecialAbiStat.get();
        // An entry without an asset is left out, so the result can be shorter than the row's list
        // and its indexes need not match.
        if (!asset) continue;
        // The status kind carries over too, or poison and fire ticks would lose their markers.
        SpecialAbiAsset copy;
        copy.name = asset->name;
        copy.kind = asset->kind;
        copy.trigger = asset->trigger;
        copy.dmgType = asset->dmgType;
        copy.color = asset->color;
        copy.frequency = asset->frequency;
        copy.duration = asset->duration;
        // With countLevel off, the plain base stat is used and the level has no effect.
        copy.stat = countLevel ? entry.baseStat + GetStatBonus(entry.upStatPerLevel, n) : entry.baseStat;
        copies.push_back(std::move(copy));
    }
    return copies;
}

// These three only forward to CardCurves, which keeps the formulas in one place for every caller.
float Profile::GetStatBonus(float up, int n) {
    return CardCurves::GetStatBonus(up, n);
}
float Profile::GetStatPercentBonus(float base, float pct, int n) {
    return CardCurves::GetStatPercentBonus(base, pct, n);
}
float Profile::GetStatBonusPerLevel(float up, int n) {
    return CardCurves::GetStatBonusPerLevel(up, n);
}

}  // namespace Vexlore
