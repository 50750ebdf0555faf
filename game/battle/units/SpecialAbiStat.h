#pragma once
// Live abilities of a unit. Each unit owns fresh copies made from its card's ability assets at
// every stat assignment; the unit runs them when it attacks, when it takes damage, once at its
// first stat assignment, and when the magic circle applies the card.
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "game/data/CardData.h"
#include "game/data/CardEnums.h"
#include "game/data/SpecialAbi.h"

namespace Vexlore {

class PlayerBase;

class SpecialAbiStat : public std::enable_shared_from_this<SpecialAbiStat> {
public:
    SpecialTrigger trigger = SpecialTrigger::Attack;
    StatusIcon dmgType = StatusIcon::NONE;
    float stat = 0;  // a percent for poison, fire, reflect and block; a count for number
    Engine::Color color{1, 0, 0, 1};
    float frequency = 0;  // seconds between ticks
    float duration = 0;   // seconds an effect lasts

    virtual ~SpecialAbiStat() = default;

    virtual void Execute(PlayerBase* defender, PlayerBase* attacker, float val);
    // A new object of the same kind with default values.
    virtual std::shared_ptr<SpecialAbiStat> CreateStat() const = 0;

    // The per-unit copy: the same kind with trigger, colour, frequency and duration copied and
    // `stat` set.
    std::shared_ptr<SpecialAbiStat> CopyWithStat(float newStat) const;
    // The ability object an asset stands for, with every value of the asset.
    static std::shared_ptr<SpecialAbiStat> FromAsset(const SpecialAbiAsset& asset);
};

class SkillBase : public SpecialAbiStat {};
class PassiveBase : public SpecialAbiStat {};

class EffectBase : public SpecialAbiStat {
public:
    virtual void ApplyEffect(PlayerBase* /*target*/) {}
    virtual void RemoveEffect(PlayerBase* /*target*/) {}
};

// The card's abilities at the player's level of the card (countLevel) or at level 1, as fresh
// objects: entries without an asset are skipped.
std::vector<std::shared_ptr<SpecialAbiStat>> GetCardSpecialBuff(CardType type,
                                                                const std::vector<CardData>& list,
                                                                bool countLevel);

}  // namespace Vexlore
