#include "LevelCommand.h"

#include <stdlib.h>

#include <charconv>
#include <filesystem>
#include <memory>

#include "content/battle/LevelSim.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"

namespace Vexlore::Sim {
namespace {

bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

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

// A data folder for this run only, removed when the run ends.
class ScratchDataFolder {
public:
    ScratchDataFolder() {
        if (!Engine::DataFolder::Override().empty() || getenv("VEXLORE_DATA_DIR")) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlore-sim-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        folder_ = pattern;
        Engine::DataFolder::SetOverride(folder_.string());
    }
    ~ScratchDataFolder() {
        if (folder_.empty()) return;
        Engine::DataFolder::SetOverride("");
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

private:
    std::filesystem::path folder_;
};

}  // namespace

int RunLevelCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "usage: vexlore-sim " << LevelUsage << "\n";
        return 2;
    }
    double level = 0;
    if (!ParseNumber(args[0], level) || level < 1 || level > 1000000 || level != static_cast<int>(level)) {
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

    ScratchDataFolder scratch;
    std::unique_ptr<Engine::LogCapture> quiet;
    if (!verbose) quiet = std::make_unique<Engine::LogCapture>();
    int code = 0;
    {
        Engine::WorldScope world;
        std::string error;
        std::unique_ptr<Content::LevelSim> sim = Content::LevelSim::Create(error);
        if (!sim) {
            err << "level: " << error << "\n";
            code = 1;
        } else {
            const int n = static_cast<int>(level);
            out << sim->RunLevel(n, options).Json(n) << "\n";
        }
    }
    Engine::Platform::Reset();
    return code;
}

}  // namespace Vexlore::Sim
