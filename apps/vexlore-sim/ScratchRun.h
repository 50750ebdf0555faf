#pragma once
// What the one-shot simulation commands (battle, level) share: reading their numbers, and running
// in a world of their own over a data folder that is thrown away afterwards.
#include <functional>
#include <string>

namespace Vexlore::Sim {

// The whole text is a number.
bool ParseNumber(const std::string& text, double& out);
// A level number: a whole number from 1 to 1000000.
bool ParseLevel(const std::string& text, int& level);

// Runs `body` in a fresh world and returns its exit code. Without a data folder of its own the run
// uses a temporary one, removed afterwards, so no player's save is touched. Log lines are kept
// quiet unless `verbose`. The platform is reset once the world is gone.
int RunInScratchWorld(bool verbose, const std::function<int()>& body);

}  // namespace Vexlore::Sim
