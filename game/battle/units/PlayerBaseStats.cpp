// A unit's numbers: base stats from its card, hero buffs, equipment, evolve multipliers and power.
#include <algorithm>
#include <limits>
#include <string>

#include "game/battle/links/BattleLinks.h"
#include "game/battle/units/CardBuffs.h"
#include "game/battle/units/NumberStat.h"
#include "game/battle/units/PlayerBase.h"
#include "game/battle/units/SpecialAbiStat.h"
#include "game/core/EventManager.h"
#include "game/data/CardCurves.h"
#include "game/data/CardFamily.h"
#include "game/util/Utility.h"

namespace Vexlore {
namespace {

using CardBuffs::GetCardAtkBuff;
using CardBuffs::GetCardHpBuff;

// Seconds between attacks at an attack speed in percent; never attacks at 0 or below.
float IntervalFor(float baseAttackCoolDown, float speedPercent) {
    // Returning early keeps a speed of 0 from dividing by zero and a negative one from giving a
    // negative interval.
    if (speedPercent <= 0) return std::numeric_limits<float>::infinity();
    return baseAttackCoolDown / (speedPercent * 0.01f);
}

// Takes an evolve multiplier back out of a live number: 450 at a multiplier of 3 gives 150. A
// multiplier of 0 gives 0 instead of dividing by it.
float Unscaled(float value, float multiplier) {
    return multiplier == 0 ? 0 : value / multiplier;
}

// Searching backwards from position 0 can only match at the very start, so the rest of the string
// is not scanned.
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

// Reads atkSpeed, so callers set that first.
void PlayerBase::UpdateAttackInterval() {
    attackCoolDown = IntervalFor(Config().baseAttackCoolDown, atkSpeed);
    HandleAttackAnimDuration();
}

// Refills the base fields and the ability lists from the unit's card row. The live numbers
// (damage, health, crit) are left to FirstAssignStat and CalculateStats, which both call this
// before deriving them.
void PlayerBase::AssignBaseStat(const std::vector<CardData>& list, bool firstAssign) {
    const auto card = UnitCard();
    const CardData* row = card ? CardBuffs::FindRow(*card, list) : nullptr;
    if (!row) {
        // The hero's attack-speed talent is the player's: only an ally takes it out here, for
        // CalculateStats to add back. An enemy keeps its template's speed.
        if (firstAssign)
            baseAtkSpd =
                (isBase || isPlusClone || isBot) ? atkSpeed : atkSpeed - CardBuffs::GetHeroBuffs().atkSpeed;
        // With no row, attack, health, crit and the ability lists stay as the unit already has
        // them.
        return;
    }
    const CardType type = *card;
    const float cardAtk = GetCardAtkBuff(type, list, true);
    const float cardHp = GetCardHpBuff(type, list, true);
    if (!isBot) {
        // An ally's numbers are rebuilt from the card on each call, so repeated calls do not add
        // up. A numChar of 2 gives three cards' worth, and 0 or less gives one.
        const float m = numChar <= 0 ? 1.f : static_cast<float>(numChar + 1);
        atkBase = cardAtk * m;
        hpBase = cardHp * m;
    } else if (PlayerBase* base = basePlayer.get()) {
        if (base->typeChar == typeChar) {
            const float k = numChar <= 0 ? 0.f : static_cast<float>(numChar - 1);
            atkBase += cardAtk * k;
            hpBase += cardHp * k;
        } else {
            // The player's base is of another kind, so the stack is dropped and one card's numbers
            // replace the old ones.
            numChar = 0;
            atkBase = cardAtk;
            hpBase = cardHp;
        }
    }
    // Only the crit, attack speed and ability lookups depend on the side; the attack and health
    // above are read with true for both.
    const bool countLevel = !isBot;
    critChangeBase = CardBuffs::GetCardCritChangeBuff(type, list, countLevel);
    critDmgBase = CardBuffs::GetCardCritDamageBuff(type, list, countLevel);
    baseAtkSpd = CardBuffs::GetCardAtkSpeedBuff(type, list, countLevel);

    // This runs again at every recalculation, so without clearing, each ability would be listed
    // once more each time.
    speSkills.clear();
    speEffects.clear();
    for (const auto& ability : GetCardSpecialBuff(type, list, !isBot)) {
        // The cast sorts abilities by their real type. One that is neither skill nor effect enters
        // no list, yet can still be executed below.
        if (auto skill = std::dynamic_pointer_cast<SkillBase>(ability))
            speSkills.push_back(skill);
        else if (auto effect = std::dynamic_pointer_cast<EffectBase>(ability))
            speEffects.push_back(effect);
        // Active abilities fire on the first assignment only; later recalculations just list them.
        if (firstAssign && ability->trigger == SpecialTrigger::Active)
            ability->Execute(this, nullptr, ability->stat);
    }
}

// Copies the base numbers into the live ones, without hero buffs, equipment or evolve. The flag
// set at the end makes later calls return at once.
void PlayerBase::FirstAssignStat() {
    if (firstStatCal) return;
    const DataConfig& config = Config();
    AssignBaseStat(config.collectionCard, true);
    // The order matters: the interval is worked out from atkSpeed, and timerAttack below copies
    // the interval.
    atkSpeed = baseAtkSpd;
    UpdateAttackInterval();
    maxHP = currentHealth = hpBase;
    damage = atkBase;
    critDmg = critDmgBase;
    critChange = critChangeBase;
    timerAttack = attackCoolDown;
    fireRate = config.fireRate;
    baseFireRate = 1;
    // The added 1 keeps a fireRate of 0 from dividing by zero.
    lastTimeSpawn = 1 / (fireRate + 1);
    RefreshPowerLabel();
    firstStatCal = true;
}

// Rebuilds the live numbers from the base: flat hero and equipment bonuses first, then evolve,
// then the ally factors. Health is set anew rather than adjusted, so a wounded unit comes out at
// full health.
void PlayerBase::CalculateStats() {
    if (!firstStatCal) FirstAssignStat();
    const auto& list = Config().collectionCard;
    // A bot gets empty hero buffs, so the sums below need no branch for the side.
    const CardBuffs::HeroBuffs hero = isBot ? CardBuffs::HeroBuffs{} : CardBuffs::GetHeroBuffs();
    AssignBaseStat(list, false);
    damage = CalculateDamage(atkBase, hero.atk, list);
    currentHealth = CalculateHp(hpBase, hero.hp, list);
    // Adding to baseAtkSpd, not to the current atkSpeed, keeps the talent from piling up over
    // repeated calls.
    atkSpeed = hero.atkSpeed + baseAtkSpd;
    UpdateAttackInterval();
    critDmg = critDmgBase + hero.critDmg;
    critChange = critChangeBase + hero.critChange;
    if (amountEvolve <= 0) {
        multiAtk = multiHp = 1;
    } else {
        // Evolves scale linearly, not as a power: a card value of 1.5 taken twice gives 3, not
        // 2.25.
        multiAtk = GetCardAtkBuff(CardType::Evolve, list, true) * static_cast<float>(amountEvolve);
        multiHp = GetCardHpBuff(CardType::Evolve, list, true) * static_cast<float>(amountEvolve);
    }
    // Multiplies the whole sum: base 100, hero 10 and equipment 40 at a multiplier of 3 give 450.
    currentHealth *= multiHp;
    damage *= multiAtk;
    if (!isBot) {
        // These factors are not part of multiAtk and multiHp, so they remain in the numbers that
        // GetPower unscales.
        damage *= BattleLinks::Get().allyDamageFactor;
        currentHealth *= BattleLinks::Get().allyHealthFactor;
    }
    // Taken after the last factor, so that maximum and current health match.
    maxHP = currentHealth;
    RefreshPowerLabel();
    // Announced once the numbers are stored, so a listener reading the unit's power gets the new
    // ones.
    EventManager::Annouce(EventType::ChangePower);
    firstStatCal = true;
}

// Each item adds its card's attack once per copy: attack 100, hero buff 10 and two swords of 15
// give 140. Shields and health-ups count in CalculateHp only.
float PlayerBase::CalculateDamage(float atk, float atkBuff, const std::vector<CardData>& list) const {
    float sum = atk + atkBuff;
    // In table order: sword, axe, hammer, scythe, trident, armour.
    const std::pair<int, CardType> terms[] = {
        {amountSword, CardType::Sword},     {amountAxe, CardType::Axe},
        {amountHammer, CardType::Hammer},   {amountScythe, CardType::Scythe},
        {amountTrident, CardType::Trident}, {amountLeatherArmor, CardType::LeatherArmor},
    };
    for (const auto& [count, card] : terms)
        if (count != 0) sum += static_cast<float>(count) * GetCardAtkBuff(card, list, true);
    return sum;
}

float PlayerBase::CalculateHp(float hp, float hpBuff, const std::vector<CardData>& list) const {
    float sum = hp + hpBuff;
    // In table order: sword, shield, axe, hammer, scythe, trident, armour, health-up.
    const std::pair<int, CardType> terms[] = {
        {amountSword, CardType::Sword},
        {amountShield, CardType::Shield},
        {amountAxe, CardType::Axe},
        {amountHammer, CardType::Hammer},
        {amountScythe, CardType::Scythe},
        {amountTrident, CardType::Trident},
        {amountLeatherArmor, CardType::LeatherArmor},
        {amountHpUp, CardType::HpUp},
    };
    for (const auto& [count, card] : terms)
        if (count != 0) sum += static_cast<float>(count) * GetCardHpBuff(card, list, true);
    return sum;
}

// The evolve multipliers are passed on their own, so they are first divided out of damage and
// health. Health is the current value, so a wounded unit is rated on what it has left.
float PlayerBase::GetPower() const {
    return Utility::CalculatePower(Unscaled(damage, multiAtk), Unscaled(currentHealth, multiHp), critChange,
                                   critDmg, attackCoolDown, multiAtk, multiHp);
}

float PlayerBase::GetBasePower() const {
    return Utility::CalculatePower(atkBase, hpBase, critChangeBase, critDmgBase,
                                   IntervalFor(Config().baseAttackCoolDown, atkSpeed), 1, 1);
}

float PlayerBase::GetBuffedPower() const {
    const CardBuffs::HeroBuffs hero = CardBuffs::GetHeroBuffs();
    return Utility::CalculatePower(atkBase + hero.atk, hpBase + hero.hp, critChangeBase + hero.critChange,
                                   critDmgBase + hero.critDmg,
                                   IntervalFor(Config().baseAttackCoolDown, atkSpeed + hero.atkSpeed), 1, 1);
}

// Works out how much the unit's power would change if it took the card, without changing the unit.
// The local copies start at today's numbers, each branch alters what its card affects, and the
// last line subtracts the present power.
float PlayerBase::CalculateUpPower(CardType type) const {
    const DataConfig& config = Config();
    const auto& list = config.collectionCard;
    float a = Unscaled(damage, multiAtk), h = Unscaled(currentHealth, multiHp), c = critChange, d = critDmg,
          t = attackCoolDown, mA = multiAtk, mH = multiHp;
    float x = 1, P = 0;
    // The start of this text picks the amount and multiply branch below, so renaming those cards
    // would send them to another branch.
    const std::string name = ToString(type);

    if (auto kind = CardFamily::CharOf(type)) {
        const CardBuffs::HeroBuffs hero = isBot ? CardBuffs::HeroBuffs{} : CardBuffs::GetHeroBuffs();
        const float cardAtk = GetCardAtkBuff(type, list, true);
        const float cardHp = GetCardHpBuff(type, list, true);
        // A card of another kind than the unit's keeps these values, one card's worth with no
        // stack.
        float attack = cardAtk, health = cardHp;
        if (*kind == typeChar) {
            const float g = static_cast<float>(numChar + 1);
            if (isBot) {
                attack = atkBase + (g - 1) * cardAtk;
                health = hpBase + (g - 1) * cardHp;
            } else {
                attack = cardAtk * g;
                health = cardHp * g;
            }
        }
        a = CalculateDamage(attack, hero.atk, list);
        h = CalculateHp(health, hero.hp, list);
        c = CardBuffs::GetCardCritChangeBuff(type, list, true) + hero.critChange;
        d = CardBuffs::GetCardCritDamageBuff(type, list, true) + hero.critDmg;
        t = IntervalFor(config.baseAttackCoolDown,
                        CardBuffs::GetCardAtkSpeedBuff(type, list, true) + hero.atkSpeed);
        if (const CardData* row = CardBuffs::FindRow(type, list); row && !row->stats.specials.empty()) {
            const SpecialAbi* number = nullptr;
            // There is no break, so the last matching entry wins.
            for (const SpecialAbi& entry : row->stats.specials)
                if (entry.baseSpecialAbiStat && entry.baseSpecialAbiStat->kind == SpecialAbiKind::NumberStat)
                    number = &entry;
            if (number) {
                float bonus = 0;
                if (!isBot)
                    bonus = CardCurves::GetStatBonus(number->upStatPerLevel,
                                                     std::min(row->maxLv, CardBuffs::Level(CardType::Bee)));
                // The number scales the whole previewed power: a baseStat of 2 and a bonus of 1
                // turn 100 into 300.
                x = number->baseStat + bonus;
            }
        }
    } else if (StartsWith(name, "Plus_") || StartsWith(name, "x_")) {
        // amounts, multiplies and divides change no unit's own numbers
    } else if (type == CardType::Tnt || type == CardType::Meteor || type == CardType::Poison) {
        // The card's attack value is the damage dealt. P is the resulting loss: from power 500
        // down to 420 it is -80, and the last line gives -80 + 500 - 500 = -80. A deadly hit costs
        // the full power.
        const float s = GetCardAtkBuff(type, list, true);
        if (s >= currentHealth)
            P = -GetPower();
        else
            P = Utility::CalculatePower(Unscaled(damage, multiAtk), Unscaled(currentHealth - s, multiHp),
                                        critChange, critDmg, attackCoolDown, multiAtk, multiHp) -
                GetPower();
    } else if (type == CardType::Ufo || type == CardType::HpUp) {
        // nothing is added
    } else if (type == CardType::Evolve) {
        // Previews one evolve more: at a card value of 1.5, going from one to two moves the
        // multiplier from 1.5 to 3.
        mA = GetCardAtkBuff(CardType::Evolve, list, true) * static_cast<float>(amountEvolve + 1);
        mH = GetCardHpBuff(CardType::Evolve, list, true) * static_cast<float>(amountEvolve + 1);
    } else {
        // Evolve is already divided out of a and h, so the card's flat values can be added
        // directly.
        a += GetCardAtkBuff(type, list, true);
        h += GetCardHpBuff(type, list, true);
    }
    // A card that alters nothing leaves x at 1, P at 0 and the same inputs as GetPower, so the
    // result is 0.
    return x * (P + Utility::CalculatePower(a, h, c, d, t, mA, mH)) - GetPower();
}

}  // namespace Vexlore
