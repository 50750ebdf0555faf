#include "game/data/LevelConfig.h"

namespace Vexlore {
namespace {

// A modulus that stays in 0 .. m - 1 for a counter below 1 as well.
int Wrap(long long value, int m) {
    long long r = value % m;
    return static_cast<int>(r < 0 ? r + m : r);
}

}  // namespace

void LevelConfig::Tmp100LevelConfig() {
    for (int i = 1; i <= 100; ++i) levels.emplace_back(i, 200);
}

void LevelConfig::SetRewardAllLevel() {
    for (Level& record : levels) record.coinReward = 100;
}

namespace LevelChoice {

int TemplateKey(int levelCounter, int templateCount) {
    if (templateCount <= 0) return levelCounter;
    return Wrap(static_cast<long long>(levelCounter) - 1, templateCount) + 1;
}

int RecordIndex(int levelCounter, int levelNameCount) {
    if (levelNameCount <= 0) return levelCounter - 1;
    return Wrap(static_cast<long long>(levelCounter) - 1, levelNameCount);
}

}  // namespace LevelChoice
}  // namespace Vexlore
