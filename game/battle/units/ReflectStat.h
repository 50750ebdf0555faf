#pragma once
#include "game/battle/units/SpecialAbiStat.h"

namespace Vexlore {

// Returns `stat` percent of a hit to the attacker. Reflected damage names no attacker, so it is
// never reflected back.
class ReflectStat : public SkillBase {
public:
    void Execute(PlayerBase* defender, PlayerBase* attacker, float dmg) override;
    std::shared_ptr<SpecialAbiStat> CreateStat() const override { return std::make_shared<ReflectStat>(); }
};

}  // namespace Vexlore
