#pragma once
#include <ostream>

#include "SimCommands.h"

namespace Vexlore::Sim {

inline constexpr const char* SaveLoopUsage = "save-loop [FRAMES]";

// `vexlore-sim save-loop [FRAMES]`: the profile alone in the data folder (--data-dir), one coin more
// and one frame every millisecond, so a save is always under way; endless without FRAMES. For the
// kill test (scripts/kill-test.sh), which kills it at random moments and checks the files.
int SaveLoopCommand(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace Vexlore::Sim
