#pragma once
// The slime king: hits everything in a box in front of it, and splits into smaller slime kings
// (one split fewer each generation) on a Split phase and when its fight ends, death included.
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/bosses/BossBase.h"

namespace Vexlore {

class SlimeKing : public BossBase {
public:
    int numPerSplit = 2;                    // children made by one split
    int numSplitCount = 1;                  // splits left; 0 does not split
    Engine::Vec3 boxDmgSize{2, 2, 2};       // scaled by the slime's local scale
    Engine::Vec3 boxDmgOffset{0, 1, 1.2f};  // scaled by the slime's local scale
    // Template of a child. Pointing at the slime's own object makes each child a copy of its parent,
    // so size and stats shrink with every generation.
    Engine::Ref<SlimeKing> _slimeKingPrefab;
    float childRndPos = 1;  // scatter of children, in multiples of the slime's scale

    static constexpr float kChildMoveTime = 0.2f;

    void Attack() override;
    void EndCombat(const EventData& data) override;
    void Split() override;
    void OnCloned(const Engine::CloneMap& map) override;
    // Put away (the pool's reset): the next life may split again.
    void OnDisable() override;

    // Children made by this slime so far.
    const std::vector<Engine::Ref<SlimeKing>>& children() const { return children_; }
    // This slime has made its children.
    bool hasSplit() const { return hasSplit_; }

private:
    std::vector<Engine::Ref<SlimeKing>> children_;
    bool hasSplit_ = false;
};

}  // namespace Vexlore
