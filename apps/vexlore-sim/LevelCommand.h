#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace Vexlore::Sim {

inline constexpr const char* LevelUsage = "level N [--max-seconds S] [--cards CARD,CARD...] [--verbose]";

// `vexlore-sim level N`: level N played headless from the start drag: the runner steered along the
// track by a simple rule, the hand played by a bot (allies for buffs, enemies for spells), the fight
// to its end, then one JSON line:
// {"level","result","cardsPlayed","allies","enemies","coins","keys","seconds"} with the units per
// side when combat started. The run stops at --max-seconds of game time (300) with "timeout".
// --cards puts a loadout in the hand at the start. Without a data folder of its own the run uses a
// temporary one, so no player's save is touched. Log lines go to standard error with --verbose.
// Returns 0 done, 1 the designer data cannot be read, 2 bad arguments.
int RunLevelCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Vexlore::Sim
