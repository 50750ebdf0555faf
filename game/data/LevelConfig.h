#pragma once
#include <vector>

namespace Vexlore {

// The per-level records: each played level's number and coin reward.
struct LevelConfig {
    struct Level {
        int level = 0;
        int coinReward = 0;
        Level() = default;
        Level(int level_, int coinReward_) : level(level_), coinReward(coinReward_) {}
    };

    std::vector<Level> levels;

    // Designer maintenance.
    void Tmp100LevelConfig();
    void SetRewardAllLevel();
};

// How a level counter picks its template and its record. Both lists repeat from their start once the
// player passes their end. L is the level counter, 1 for the first level.
namespace LevelChoice {
// ((L - 1) mod N) + 1, or L when there are no templates.
int TemplateKey(int levelCounter, int templateCount);
// (L - 1) mod M, or L - 1 when the level name table is empty.
int RecordIndex(int levelCounter, int levelNameCount);
}  // namespace LevelChoice

}  // namespace Vexlore
