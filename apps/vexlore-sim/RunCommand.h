#pragma once
#include <ostream>

#include "SimCommands.h"

namespace Vexlore::Sim {

inline constexpr const char* RunUsage = "run [SECONDS] [--fps N] [--online] [--verbose]";

// `vexlore-sim run [SECONDS]` (default 10): boots the game headless and runs it, then prints
// {"command":"run","seconds","frames","boot","servicesReady","loadingDone","ads","scenes","popups",
//  "level","coins","errors","warnings"}.
int RunCommand(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace Vexlore::Sim
