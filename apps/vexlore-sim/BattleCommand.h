#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace Vexlore::Sim {

inline constexpr const char* BattleUsage =
    "battle N [--units U] [--search grid|scan|check] [--seed S] [--max-seconds S] [--fingerprint] "
    "[--verbose]";

// `vexlore-sim battle N [--max-seconds S] [--verbose]`: level N's roster placed headless, combat until the
// level ends, then one JSON line: {"level","result","seconds","allies","enemies","souls"}.
// `args` are the words after "battle" (the platform's --data-dir and --assets already taken out).
// Without a data folder of its own the run uses a temporary one, so no player's save is touched.
// --fingerprint adds "fingerprint": every unit's exact position and health and the exact combat time
// folded into one hex number, so two builds can be shown to fight the same fight bit for bit.
// Log lines are kept quiet unless --verbose sends them to standard error.
// Returns the exit code: 0 done, 1 the designer data cannot be read, 2 bad arguments.
int RunBattleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Vexlore::Sim
