/*
 * Runs one battle without a window and prints its outcome as a line of JSON. The arguments are
 * checked in full first, with exit code 2 for bad usage, and only then does the scratch world
 * start. Inside it the simulation is made, the random seed and the search mode are set, and either
 * a level or two armies are fought. Extra fields are then spliced into the JSON as the options
 * ask.
 */
#include "BattleCommand.h"

#include <cstdio>
#include <memory>

#include "ScratchRun.h"
#include "content/battle/BattleSim.h"
#include "engine/base/Random.h"
#include "game/battle/units/SideIndex.h"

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
    // 0 and -1 stand for "not given": the options accept only units from 2 and seeds from 0.
    double units = 0, seed = -1;
    SideIndex::Mode search = SideIndex::Mode::Index;
    bool verbose = false, fingerprint = false;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--verbose") {
            verbose = true;
            continue;
        }
        if (args[i] == "--fingerprint") {
            fingerprint = true;
            continue;
        }
        // The range is tested before the cast, as casting a double that does not fit an int is
        // undefined. 2.5 casts to 2 and is refused. A bad value falls through to the error at the
        // end of the loop.
        if (args[i] == "--units" && i + 1 < args.size() && ParseNumber(args[i + 1], units) && units >= 2 &&
            units <= 1e6 && units == static_cast<int>(units)) {
            ++i;
            continue;
        }
        if (args[i] == "--seed" && i + 1 < args.size() && ParseNumber(args[i + 1], seed) && seed >= 0 &&
            seed <= 4294967295.0 && seed == static_cast<double>(static_cast<uint32_t>(seed))) {
            ++i;
            continue;
        }
        if (args[i] == "--search" && i + 1 < args.size()) {
            const std::string& how = args[i + 1];
            if (how == "grid" || how == "scan" || how == "check") {
                search = how == "grid"   ? SideIndex::Mode::Index
                         : how == "scan" ? SideIndex::Mode::Linear
                                         : SideIndex::Mode::Check;
                ++i;
                continue;
            }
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
        // Seeded after Create and right before the fight, so the run starts from the given seed
        // whatever Create did.
        if (seed >= 0) Engine::Random::Seed(static_cast<uint32_t>(seed));
        SideIndex::SetMode(search);
        // The counters are shared, so they start from zero for the "checked" and "mismatches"
        // fields to cover this run alone.
        SideIndex::ResetCounters();
        const Content::BattleOutcome outcome =
            units > 0 ? sim->RunArmies(static_cast<int>(units), static_cast<float>(maxSeconds))
                      : sim->RunLevel(level, static_cast<float>(maxSeconds));
        std::string line = outcome.Json(level);
        // Goes in before the last character, the closing brace, so {"a":1} would become
        // {"a":1,"units":200}. Json must therefore end in that brace with nothing after it.
        if (units > 0) line.insert(line.size() - 1, ",\"units\":" + std::to_string(static_cast<int>(units)));
        if (search == SideIndex::Mode::Check)
            line.insert(line.size() - 1, ",\"checked\":" + std::to_string(SideIndex::checkedQueries()) +
                                             ",\"mismatches\":" + std::to_string(SideIndex::mismatches()));
        if (fingerprint) {
            // Sixteen hex digits for 64 bits and the terminating zero.
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sim->fingerprint()));
            line.insert(line.size() - 1, std::string(",\"fingerprint\":\"") + hex + "\"");
        }
        // The mode is shared state and outlives this run, so it goes back to the index search.
        SideIndex::SetMode(SideIndex::Mode::Index);
        out << line << "\n";
        return 0;
    });
}

}  // namespace Vexlore::Sim
