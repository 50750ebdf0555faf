/*
 * Maps the first command-line word to a handler and passes it the remaining words. One table
 * serves both the lookup and the usage list, so a command added there is found and documented
 * together.
 */
#include "SimCommands.h"

#include "BattleCommand.h"
#include "CampaignCommand.h"
#include "EconomyCommand.h"
#include "LevelCommand.h"
#include "RunCommand.h"
#include "SaveLoopCommand.h"

namespace Vexlore::Sim {

const std::vector<SimCommand>& Commands() {
    // Built on the first call and kept for the process; its order is the order of the usage list.
    static const std::vector<SimCommand> commands = {
        {"run", RunUsage, RunCommand},
        {"battle", BattleUsage, RunBattleCommand},
        {"level", LevelUsage, RunLevelCommand},
        {"campaign", CampaignUsage, RunCampaignCommand},
        {"summon", SummonUsage, RunSummonCommand},
        {"levelup", LevelUpUsage, RunLevelUpCommand},
        {"save-loop", SaveLoopUsage, SaveLoopCommand},
    };
    return commands;
}

int Dispatch(const Args& words, std::ostream& out, std::ostream& err) {
    const std::string name = words.empty() ? "run" : words[0];
    // The command word is dropped: "run 5" reaches RunCommand as just "5".
    const Args args = words.empty() ? Args{} : Args(words.begin() + 1, words.end());
    for (const auto& c : Commands())
        if (c.name == name) return c.run(args, out, err);
    err << "vexlore-sim: unknown command \"" << name << "\"\nusage:\n";
    for (const auto& c : Commands()) err << "  vexlore-sim " << c.usage << "\n";
    return 2;
}

}  // namespace Vexlore::Sim
