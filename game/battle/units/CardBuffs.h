#pragma once
// Card values at the player's level of the card, as the unit stats read them: the list forms of the
// card stat curves. They read the installed player progress (the profile, once it is up), so the
// battle never has to make the profile itself.
#include <vector>

#include "game/data/CardData.h"
#include "game/data/CardEnums.h"

namespace Vexlore::CardBuffs {

// The player's level of a card (1 without a record).
int Level(CardType type);
// The first row of that card in the list, or null.
const CardData* FindRow(CardType type, const std::vector<CardData>& list);

// 1 without a row; the level-1 value when countLevel is false; else grown to min(maxLv, level).
float GetCardAtkBuff(CardType type, const std::vector<CardData>& list, bool countLevel);
float GetCardHpBuff(CardType type, const std::vector<CardData>& list, bool countLevel);
float GetCardCritDamageBuff(CardType type, const std::vector<CardData>& list, bool countLevel);
float GetCardCritChangeBuff(CardType type, const std::vector<CardData>& list, bool countLevel);
float GetCardAtkSpeedBuff(CardType type, const std::vector<CardData>& list, bool countLevel);

// The five hero buffs (DataHero.GetStatBuff(type, 0)); zeros without a hero catalogue.
struct HeroBuffs {
    float atk = 0, hp = 0, critDmg = 0, critChange = 0, atkSpeed = 0;
};
HeroBuffs GetHeroBuffs();

}  // namespace Vexlore::CardBuffs
