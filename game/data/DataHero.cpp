/*
 * Computes hero stats by joining the player's talent records with the talent catalogue. The
 * records supply the level and unlock state, the catalogue rows supply the value at that level,
 * and GetStats adds baseStat on top. The forms without a progress argument pass the installed
 * progress to the full forms, so both share one formula.
 */
#include "game/data/DataHero.h"

namespace Vexlore {

void DataHero::Init() {
    // The map holds pointers into listCardHeroConfig, so Init has to run again after that list
    // changes; clearing first drops pointers to old rows.
    itemDictionary.clear();
    AddItemDataFromList(listCardHeroConfig);
}

// Rows sharing a name add up, and a name without rows gives 0.
float DataHero::SumRowsNamed(std::string_view name, int level, int plusLevel) const {
    float sum = 0;
    for (const CardHeroConfig& row : listCardHeroConfig)
        if (row.nameCard == name) sum += row.ValueAt(level, plusLevel);
    return sum;
}

float DataHero::GetStatBuff(CardHeroType type, int plusLevel, const PlayerProgress& progress) const {
    float sum = 0;
    progress.ForEachTalent([&](const TalentProgress& record) {
        // The kind comes from the player's record, not from the catalogue row. Two unlocked
        // records worth 3 and 4 give 7; a locked one adds nothing.
        if (record.cardType == type && record.isUnlock)
            sum += SumRowsNamed(record.cardName, record.currentLevel, plusLevel);
    });
    return sum;
}

float DataHero::GetStatBuff(CardHeroType type, int plusLevel) const {
    return GetStatBuff(type, plusLevel, PlayerProgress::Current());
}

float DataHero::GetStatBuff(std::string_view name, int plusLevel, const PlayerProgress& progress) const {
    bool found = false, unlocked = false;
    int level = 0;
    progress.ForEachTalent([&](const TalentProgress& record) {
        // The callback returns nothing that could stop the walk, so later matches are skipped by
        // hand. The first record decides alone: if it is locked, an unlocked one further on does
        // not count.
        if (found || record.cardName != name) return;
        found = true;
        unlocked = record.isUnlock;
        level = record.currentLevel;
    });
    if (!found || !unlocked) return 0;
    return SumRowsNamed(name, level, plusLevel);
}

float DataHero::GetStatBuff(std::string_view name, int plusLevel) const {
    return GetStatBuff(name, plusLevel, PlayerProgress::Current());
}

BaseStats DataHero::GetStatsBuff(const PlayerProgress& progress) const {
    BaseStats s;
    s.atk = GetStatBuff(CardHeroType::Attack, 0, progress);
    s.hp = GetStatBuff(CardHeroType::Hp, 0, progress);
    s.critDmg = GetStatBuff(CardHeroType::CritDmg, 0, progress);
    s.critChange = GetStatBuff(CardHeroType::CritChange, 0, progress);
    s.atkSpeed = GetStatBuff(CardHeroType::AtkSpeed, 0, progress);
    return s;
}

BaseStats DataHero::GetStatsBuff() const {
    return GetStatsBuff(PlayerProgress::Current());
}

BaseStats DataHero::GetStats(const PlayerProgress& progress) const {
    BaseStats s = GetStatsBuff(progress);
    s.atk += baseStat.atk;
    s.hp += baseStat.hp;
    s.critDmg += baseStat.critDmg;
    s.critChange += baseStat.critChange;
    s.atkSpeed += baseStat.atkSpeed;
    return s;
}

BaseStats DataHero::GetStats() const {
    return GetStats(PlayerProgress::Current());
}

float DataHero::GetStats(CardHeroType type, const PlayerProgress& progress) const {
    float base = 0;
    switch (type) {
        case CardHeroType::Attack:
            base = baseStat.atk;
            break;
        case CardHeroType::Hp:
            base = baseStat.hp;
            break;
        case CardHeroType::CritDmg:
            base = baseStat.critDmg;
            break;
        case CardHeroType::CritChange:
            base = baseStat.critChange;
            break;
        case CardHeroType::AtkSpeed:
            base = baseStat.atkSpeed;
            break;
        default:
            // Returns before the talent lookup, so records of an unlisted kind add nothing.
            return 0;
    }
    // A plusLevel of 0 keeps this in step with the matching member of the full GetStats.
    return GetStatBuff(type, 0, progress) + base;
}

float DataHero::GetStats(CardHeroType type) const {
    return GetStats(type, PlayerProgress::Current());
}

const CardHeroConfig* DataHero::FindTalent(std::string_view name) const {
    for (const CardHeroConfig& row : listCardHeroConfig)
        if (row.nameCard == name) return &row;
    return nullptr;
}

int DataHero::MaxLvCardByName(std::string_view name) const {
    const CardHeroConfig* row = FindTalent(name);
    return row ? row->maxLv : 0;
}

}  // namespace Vexlore
