#pragma once
// `vexlore-sim summon KIND --save FILE [--seed S]` and `vexlore-sim levelup CARDTYPE --save FILE`:
// the game booted on a save file, one button of the collection, hero or shop panel pressed the way
// a finger presses it, the profile written back to FILE. A refused action leaves FILE untouched.
#include <ostream>
#include <string>
#include <vector>

namespace Vexlore::Sim {

inline constexpr const char* SummonUsage =
    "summon cards1|cards10|talent1|talent10|daily-common|daily-rare|daily-talent --save FILE [--seed S] "
    "[--verbose]";
inline constexpr const char* LevelUpUsage = "levelup CARDTYPE --save FILE [--verbose]";

int RunSummonCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunLevelUpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Vexlore::Sim
