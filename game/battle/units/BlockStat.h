#pragma once
#include "game/battle/units/SpecialAbiStat.h"

namespace Vexlore {

// Cancels a hit of positive damage with a chance of `stat` percent: the owner's next hit taken
// (the very one that ran it, since the unit runs its damage-triggered abilities first) is absorbed.
class BlockStat : public SkillBase {
public:
    void Execute(PlayerBase* defender, PlayerBase* attacker, float dmg) override;
    std::shared_ptr<SpecialAbiStat> CreateStat() const override { return std::make_shared<BlockStat>(); }
};

}  // namespace Vexlore
