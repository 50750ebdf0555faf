#include "BattleCommand.h"

#include <stdlib.h>

#include <charconv>
#include <filesystem>
#include <memory>

#include "content/battle/BattleSim.h"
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

int RunBattleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string usage = std::string("usage: vexlore-sim ") + BattleUsage;
    if (args.empty()) {
        err << usage << "\n";
        return 2;
    }
    double level = 0;
    if (!ParseNumber(args[0], level) || level < 1 || level > 1000000 || level != static_cast<int>(level)) {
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

    ScratchDataFolder scratch;
    std::unique_ptr<Engine::LogCapture> quiet;
    if (!verbose) quiet = std::make_unique<Engine::LogCapture>();
    int code = 0;
    {
        Engine::WorldScope world;
        std::string error;
        std::unique_ptr<Content::BattleSim> sim = Content::BattleSim::Create(error);
        if (!sim) {
            err << "battle: " << error << "\n";
            code = 1;
        } else {
            const int n = static_cast<int>(level);
            out << sim->RunLevel(n, static_cast<float>(maxSeconds)).Json(n) << "\n";
        }
    }
    Engine::Platform::Reset();
    return code;
}

}  // namespace Vexlore::Sim
