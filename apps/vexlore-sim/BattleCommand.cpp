#include "BattleCommand.h"

#include <memory>

#include "ScratchRun.h"
#include "content/battle/BattleSim.h"

namespace Vexlore::Sim {

int RunBattleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string usage = std::string("usage: vexlore-sim ") + BattleUsage;
    if (args.empty()) {
        err << usage << "\n";
        return 2;
    }
    int level = 0;
    if (!ParseLevel(args[0], level)) {
        err << "battle: the level must be a whole number from 1, got \"" << args[0] << "\"\n"
            << usage << "\n";
        return 2;
    }
    double maxSeconds = 600;
    bool verbose = false;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--verbose") {
            verbose = true;
            continue;
        }
        if (args[i] == "--max-seconds" && i + 1 < args.size() && ParseNumber(args[i + 1], maxSeconds) &&
            maxSeconds > 0) {
            ++i;
            continue;
        }
        err << "battle: unexpected argument \"" << args[i] << "\"\n" << usage << "\n";
        return 2;
    }

    return RunInScratchWorld(verbose, [&] {
        std::string error;
        std::unique_ptr<Content::BattleSim> sim = Content::BattleSim::Create(error);
        if (!sim) {
            err << "battle: " << error << "\n";
            return 1;
        }
        out << sim->RunLevel(level, static_cast<float>(maxSeconds)).Json(level) << "\n";
        return 0;
    });
}

}  // namespace Vexlore::Sim
