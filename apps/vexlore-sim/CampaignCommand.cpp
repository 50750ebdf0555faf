/*
 * Plays a range of levels in one booted game, printing a JSON line for each attempt and a summary
 * at the end. RunCampaignCommand parses the words into a CampaignArgs, then builds a
 * HeadlessSession whose beforeBoot hook seeds the generator, copies the save file into the data
 * folder and sets the starting level, all before Content::Boot runs. CampaignRun then plays the
 * attempts, and StoreSaveFile copies the profile out after each level, so an interrupted run keeps
 * its progress. Bad arguments end with 2 before anything boots; later failures end with 1.
 */
#include "CampaignCommand.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "HeadlessSession.h"
#include "ScratchRun.h"
#include "SimCommands.h"
#include "content/campaign/CampaignRun.h"
#include "engine/base/Random.h"
#include "engine/platform/DataFolder.h"
#include "game/profile/Profile.h"

namespace Vexlore::Sim {
namespace {

namespace fs = std::filesystem;

struct CampaignArgs {
    int first = 1, last = 1, tries = 3;
    unsigned seed = 1;
    std::string save;
    float maxSeconds = 300;
    bool verbose = false;
};

// Going through double lets one check serve both counts and seeds: 4294967295 is held exactly, and
// 2.5 is refused because its floor is 2. The bounds are inclusive, and they keep the callers'
// casts to int or unsigned in range.
bool ParseWhole(const std::string& text, double min, double max, double& value) {
    return ParseNumber(text, value) && value >= min && value <= max && value == std::floor(value);
}

// Empty when the arguments are good, else the complaint.
std::string Parse(const Args& args, CampaignArgs& a) {
    if (args.size() < 2) return "FIRST and LAST are needed";
    if (!ParseLevel(args[0], a.first)) return "FIRST must be a whole number from 1, got \"" + args[0] + "\"";
    if (!ParseLevel(args[1], a.last)) return "LAST must be a whole number from 1, got \"" + args[1] + "\"";
    if (a.last < a.first) return "LAST must not be below FIRST";
    for (size_t i = 2; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--verbose") {
            a.verbose = true;
            continue;
        }
        if (i + 1 >= args.size()) return "\"" + flag + "\" needs a value";
        const std::string& value = args[++i];
        double v = 0;
        if (flag == "--tries") {
            if (!ParseWhole(value, 1, 100, v)) return "--tries must be a whole number from 1 to 100";
            a.tries = static_cast<int>(v);
        } else if (flag == "--seed") {
            if (!ParseWhole(value, 0, 4294967295.0, v)) return "--seed must be a whole number from 0";
            a.seed = static_cast<unsigned>(v);
        } else if (flag == "--max-seconds") {
            // The negated form also turns away NaN, which would slip through a test written as v
            // <= 0 || v > 86400. The upper limit is one day of game time.
            if (!ParseNumber(value, v) || !(v > 0 && v <= 86400)) return "--max-seconds must be above 0";
            a.maxSeconds = static_cast<float>(v);
        } else if (flag == "--save") {
            if (value.empty()) return "--save needs a file";
            a.save = value;
        } else {
            return "unexpected argument \"" + flag + "\"";
        }
    }
    return "";
}

fs::path SaveInDataFolder() {
    return fs::path(Engine::DataFolder::Path()) / "save.dat";
}

// The player's file becomes the game's save before it boots.
bool LoadSaveFile(const std::string& file, std::ostream& err) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return true;  // a fresh profile, written there as it goes
    fs::copy_file(file, SaveInDataFolder(), fs::copy_options::overwrite_existing, ec);
    if (ec) err << "campaign: cannot read \"" << file << "\": " << ec.message() << "\n";
    return !ec;
}

bool StoreSaveFile(const std::string& file, std::ostream& err) {
    // The save and then the wait come before the copy, so that save.dat is not picked up while a
    // write is still going on.
    if (Profile* profile = Profile::Instance()) profile->SaveLocal();
    Profile::WaitForSaves();
    std::error_code ec;
    // The copy goes beside the target and is then renamed over it, so a copy that fails half way
    // leaves the previous save whole. Sharing a folder keeps the rename on one file system.
    const fs::path tmp = file + ".tmp";
    fs::copy_file(SaveInDataFolder(), tmp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(tmp, file, ec);
    if (ec) err << "campaign: cannot write \"" << file << "\": " << ec.message() << "\n";
    return !ec;
}

}  // namespace

int RunCampaignCommand(const Args& args, std::ostream& out, std::ostream& err) {
    CampaignArgs a;
    if (const std::string why = Parse(args, a); !why.empty()) {
        err << "campaign: " << why << "\nusage: vexlore-sim " << CampaignUsage << "\n";
        return 2;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    SessionOptions options;
    options.frameSeconds = Content::CampaignRun::kStep;
    options.verbose = a.verbose;
    bool loaded = true;
    // The hook captures by reference and runs inside the session's constructor, so loaded has its
    // answer as soon as the session exists. A failed load still boots the game, and the check
    // after the constructor then ends the command.
    options.beforeBoot = [&] {
        Engine::Random::Seed(a.seed);
        if (!a.save.empty()) loaded = LoadSaveFile(a.save, err);
        // The campaign plays FIRST..LAST whatever the profile had reached.
        if (loaded) Profile::SetLevel(a.first);
    };
    HeadlessSession session(options);
    if (!loaded) return 1;

    Content::CampaignRun run;
    if (!run.ReachHome(60)) {
        err << "campaign: the game did not reach its home screen\n";
        return 1;
    }
    int cleared = 0, totalTries = 0;
    long rssFirst = 0, rssLast = 0;
    std::set<std::string> cardsInWins;
    bool stuck = false;
    std::vector<int> notCleared;
    // With levels 3 to 5 and three tries, losing only level 4 three times gives notCleared [4],
    // cleared 2 and exit code 1; level 5 is still played if SkipTo succeeds.
    for (int level = a.first; level <= a.last && !stuck; ++level) {
        bool won = false;
        for (int attempt = 1; attempt <= a.tries && !won; ++attempt) {
            Content::CampaignLevelRecord record = run.PlayLevel(attempt, a.maxSeconds);
            record.level = level;
            ++totalTries;
            out << record.Json() << "\n" << std::flush;
            won = record.result == "win";
            if (won)
                for (CardType c : record.played) cardsInWins.insert(ToString(c));
            stuck = record.stuck;
            if (stuck) break;
        }
        // This comes before any skip, so after a lost level the file does not yet include the move
        // to the next one; the next level's store carries it. A failed store ends the run without
        // a summary line.
        if (!a.save.empty() && !StoreSaveFile(a.save, err)) return 1;
        if (level == a.first) rssFirst = Content::PeakResidentKb();
        rssLast = Content::PeakResidentKb();
        if (!won) {
            notCleared.push_back(level);
            // Only a screen that stuck ends the campaign; a level lost K times is left behind.
            if (stuck || (level < a.last && !run.SkipTo(level + 1))) {
                stuck = true;
                break;
            }
            continue;
        }
        ++cleared;
    }

    nlohmann::ordered_json summary;
    summary["summary"] = true;
    summary["first"] = a.first;
    summary["last"] = a.last;
    summary["cleared"] = cleared;
    summary["allCleared"] = cleared == a.last - a.first + 1;
    summary["totalTries"] = totalTries;
    summary["wallSeconds"] =
        std::round(std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() * 10) /
        10;
    summary["maxRssFirstKb"] = rssFirst;
    summary["maxRssLastKb"] = rssLast;
    summary["notCleared"] = notCleared;
    summary["stuck"] = stuck;
    summary["cardsInWins"] = cardsInWins;
    summary["errors"] = session.errors();
    out << summary.dump() << "\n";
    return summary["allCleared"].get<bool>() ? 0 : 1;
}

}  // namespace Vexlore::Sim
