/*
 * Looks up the stat bonuses a unit gets from its card and from the hero. The card getters differ
 * only in the stat they pass to ListBuff, which joins the card's row with the player's level and
 * leaves the sum to CardCurves. Hero bonuses come from DataHero in one bundle.
 */
#include "game/battle/units/CardBuffs.h"

#include "game/data/CardCurves.h"
#include "game/data/DataContainer.h"
#include "game/data/DataHero.h"
#include "game/data/PlayerProgress.h"

namespace Vexlore::CardBuffs {

int Level(CardType type) {
    return PlayerProgress::Current().TakeDataCharacter(type);
}

// Returns the first row of that type, or null if there is none. The pointer leads into the
// caller's list, so it must not outlive the list or a change to it.
const CardData* FindRow(CardType type, const std::vector<CardData>& list) {
    for (const CardData& row : list)
        if (row.cardType == type) return &row;
    return nullptr;
}

namespace {
// A missing row is passed on as null, so ListStat decides the result for a card not in the list.
float ListBuff(CardType type, const std::vector<CardData>& list, bool countLevel, UnitStats stat) {
    return CardCurves::ListStat(FindRow(type, list), stat, Level(type), countLevel);
}
}  // namespace

float GetCardAtkBuff(CardType type, const std::vector<CardData>& list, bool countLevel) {
    return ListBuff(type, list, countLevel, UnitStats::Attack);
}
float GetCardHpBuff(CardType type, const std::vector<CardData>& list, bool countLevel) {
    return ListBuff(type, list, countLevel, UnitStats::Hp);
}
float GetCardCritDamageBuff(CardType type, const std::vector<CardData>& list, bool countLevel) {
    return ListBuff(type, list, countLevel, UnitStats::CritDmg);
}
float GetCardCritChangeBuff(CardType type, const std::vector<CardData>& list, bool countLevel) {
    return ListBuff(type, list, countLevel, UnitStats::CritChange);
}
float GetCardAtkSpeedBuff(CardType type, const std::vector<CardData>& list, bool countLevel) {
    return ListBuff(type, list, countLevel, UnitStats::AtkSpeed);
}

HeroBuffs GetHeroBuffs() {
    HeroBuffs b;
    DataContainer* container = DataContainer::Instance();
    const DataHero* hero = container ? container->GetData<DataHero>() : nullptr;
    // Without a container or hero data the caller gets HeroBuffs with its default values, not an
    // error.
    if (!hero) return b;
    b.atk = hero->GetStatBuff(CardHeroType::Attack, 0);
    b.hp = hero->GetStatBuff(CardHeroType::Hp, 0);
    b.critDmg = hero->GetStatBuff(CardHeroType::CritDmg, 0);
    b.critChange = hero->GetStatBuff(CardHeroType::CritChange, 0);
    b.atkSpeed = hero->GetStatBuff(CardHeroType::AtkSpeed, 0);
    return b;
}

}  // namespace Vexlore::CardBuffs
