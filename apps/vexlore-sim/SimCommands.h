#pragma once
// The simulator's subcommands: `vexlore-sim <command> [args...]`. Each command gets the words after
// its name (the platform's --data-dir and --assets already taken out), prints one JSON line per
// result on `out`, complaints on `err`, and returns the exit code (0 done, 1 the game could not
// run, 2 bad arguments). A new command adds one entry to the table in SimCommands.cpp.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Vexlore::Sim {

using Args = std::vector<std::string>;

struct SimCommand {
    std::string name;
    std::string usage;  // "run [SECONDS] [--fps N] [--online] [--verbose]"
    std::function<int(const Args& args, std::ostream& out, std::ostream& err)> run;
};

const std::vector<SimCommand>& Commands();
// Finds the command and runs it; without a command word, "run" with no arguments.
int Dispatch(const Args& words, std::ostream& out, std::ostream& err);

}  // namespace Vexlore::Sim
