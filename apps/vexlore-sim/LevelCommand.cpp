/*
 * Plays one level in a scratch world and prints its outcome as one JSON line. The arguments are
 * fully checked first, so a bad one returns 2 before the world is set up; LevelSim is then created
 * inside that world and run with the parsed options.
 */
#include "LevelCommand.h"

#include <memory>

#include "ScratchRun.h"
#include "content/battle/LevelSim.h"

namespace Vexlore::Sim {
namespace {

// Walks from comma to comma: "A,B" gives A, then B, and the break ends the walk when no comma is
// left. The <= lets a trailing comma yield a last empty name, which goes through TryParse like the
// others. Names ahead of a bad one are already in out when this returns false.
bool ParseCards(const std::string& text, std::vector<CardType>& out, std::string& bad) {
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string name =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        CardType type;
        if (!TryParse(name, type)) {
            bad = name;
            return false;
        }
        out.push_back(type);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

}  // namespace

int RunLevelCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "usage: vexlore-sim " << LevelUsage << "\n";
        return 2;
    }
    int level = 0;
    if (!ParseLevel(args[0], level)) {
        err << "level: the level must be a whole number from 1, got \"" << args[0]
            << "\"\nusage: vexlore-sim " << LevelUsage << "\n";
        return 2;
    }
    Content::LevelSimOptions options;
    bool verbose = false;
    for (size_t i = 1; i < args.size(); ++i) {
        double seconds = 0;
        std::string bad;
        if (args[i] == "--verbose") {
            verbose = true;
        } else if (args[i] == "--max-seconds" && i + 1 < args.size() && ParseNumber(args[i + 1], seconds) &&
                   seconds > 0 && seconds <= 86400) {
            options.maxSeconds = static_cast<float>(seconds);
            ++i;
        } else if (args[i] == "--cards" && i + 1 < args.size()) {
            // Cards are appended to the loadout, so a second --cards extends the first instead of
            // replacing it.
            if (!ParseCards(args[i + 1], options.loadout, bad)) {
                err << "level: unknown card \"" << bad << "\"\n";
                return 2;
            }
            ++i;
        } else {
            err << "level: unexpected argument \"" << args[i] << "\"\nusage: vexlore-sim " << LevelUsage
                << "\n";
            return 2;
        }
    }

    return RunInScratchWorld(verbose, [&] {
        std::string error;
        std::unique_ptr<Content::LevelSim> sim = Content::LevelSim::Create(error);
        if (!sim) {
            err << "level: " << error << "\n";
            return 1;
        }
        out << sim->RunLevel(level, options).Json(level) << "\n";
        return 0;
    });
}

}  // namespace Vexlore::Sim
