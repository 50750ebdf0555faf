#pragma once
#include "game/battle/units/SpecialAbiStat.h"

namespace Vexlore {

// Replaces a unit by several copies of a kind; run only by the magic circle.
class NumberStat : public PassiveBase {
public:
    // baseChar: the unit replaced; newChar: a unit of the kind to make; num: how many.
    void Execute(PlayerBase* baseChar, PlayerBase* newChar, float num) override;
    std::shared_ptr<SpecialAbiStat> CreateStat() const override { return std::make_shared<NumberStat>(); }

    // Replaces `item` by `num` units of `newChar`'s kind on the same side, on a ring of radius 0.5
    // around it (one every 60 degrees from straight ahead; copies past the sixth stay at the
    // centre). Returns the copies.
    static std::vector<PlayerBase*> CreateNumberChar(PlayerBase* item, PlayerBase* newChar, int num);
    // Where copy i lands around `center`.
    static Engine::Vec3 RingPosition(Engine::Vec3 center, int i);
};

}  // namespace Vexlore
