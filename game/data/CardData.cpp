/*
 * Answers what a card shows and how strong it is at a given level. Name, description and picture
 * go from level to evolution tier and then through ByTier, while radius and stats go through the
 * growth formulas. The forms without a level take this card's level from the current player
 * progress and pass it on.
 */
#include "game/data/CardData.h"

#include "game/data/CardCurves.h"
#include "game/data/PlayerProgress.h"

namespace Vexlore {
namespace {

// A negative tier (levels below -3) reads as past the table rather than before it.
template <class Member>
const std::string& ByTier(const CardData& row, int tier, Member member, const std::string& own) {
    // With two entries, tier 1 reads the second and tier 2 falls back to the first. The result is
    // a reference into the row, so it lasts no longer than the row and its info list stay
    // unchanged.
    if (tier >= 0 && static_cast<size_t>(tier) < row.info.size()) return row.info[tier].*member;
    if (!row.info.empty()) return row.info[0].*member;
    return own;
}

}  // namespace

const std::string& CardData::GetName(int level) const {
    return GetNameByTier(CardCurves::TierOf(level));
}
const std::string& CardData::GetDes(int level) const {
    return GetDesByTier(CardCurves::TierOf(level));
}
const std::string& CardData::GetAvt(int level) const {
    return GetAvtByTier(CardCurves::TierOf(level));
}

const std::string& CardData::GetNameByTier(int tier) const {
    return ByTier(*this, tier, &CardInfoByLevel::name, nameCard);
}
const std::string& CardData::GetDesByTier(int tier) const {
    return ByTier(*this, tier, &CardInfoByLevel::des, desCard);
}
const std::string& CardData::GetAvtByTier(int tier) const {
    return ByTier(*this, tier, &CardInfoByLevel::avt, avatar);
}

float CardData::GetRadius(int level) const {
    // The level is not checked against maxLv here, unlike in the stats, so the radius keeps
    // growing past it.
    return radius + CardCurves::GetStatBonus(upRadiusPerLevel, level);
}

float CardData::GetRadius() const {
    return GetRadius(PlayerProgress::Current().TakeDataCharacter(cardType));
}

CardStats CardData::GetCardStats(int level) const {
    CardStats s;
    s.atk = CardCurves::RowStat(this, UnitStats::Attack, level);
    s.hp = CardCurves::RowStat(this, UnitStats::Hp, level);
    s.critDmg = CardCurves::RowStat(this, UnitStats::CritDmg, level);
    s.critChange = CardCurves::RowStat(this, UnitStats::CritChange, level);
    s.range = CardCurves::RowStat(this, UnitStats::Range, level);
    s.atkSpeed = CardCurves::RowStat(this, UnitStats::AtkSpeed, level);
    return s;
}

CardStats CardData::GetCardStats() const {
    return GetCardStats(PlayerProgress::Current().TakeDataCharacter(cardType));
}

}  // namespace Vexlore
