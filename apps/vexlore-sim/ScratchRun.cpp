/*
 * Gives a one-shot command strict number parsing and an isolated place to run. The data folder is
 * chosen first, then logging is captured, then the world is made around the body. Teardown goes
 * the other way, so the folder outlives everything that may use it.
 */
#include "ScratchRun.h"

#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"

namespace Vexlore::Sim {
namespace {

// A data folder for this run only, removed when the run ends.
class ScratchDataFolder {
public:
    ScratchDataFolder() {
        // A folder chosen by the caller is left alone: folder_ stays empty, and the destructor
        // then removes nothing.
        if (!Engine::DataFolder::Override().empty() || getenv("VEXLORE_DATA_DIR")) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlore-sim-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the X's in pattern.
        if (!mkdtemp(pattern.data())) return;
        folder_ = pattern;
        Engine::DataFolder::SetOverride(folder_.string());
    }
    ~ScratchDataFolder() {
        if (folder_.empty()) return;
        Engine::DataFolder::SetOverride("");
        std::error_code ec;
        // The error_code form reports a failed removal without throwing, which matters in a
        // destructor.
        std::filesystem::remove_all(folder_, ec);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

private:
    std::filesystem::path folder_;
};

}  // namespace

bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseLevel(const std::string& text, int& level) {
    double value = 0;
    // The range test is written so that "nan" fails it too.
    if (!ParseNumber(text, value) || !(value >= 1 && value <= 1000000) || value != std::floor(value))
        return false;
    // Reached only by whole values in range, so the cast is exact: "2.5" differs from its floor
    // and fails, and level keeps its old value.
    level = static_cast<int>(value);
    return true;
}

int RunInScratchWorld(bool verbose, const std::function<int()>& body) {
    ScratchDataFolder scratch;
    std::unique_ptr<Engine::LogCapture> quiet;
    if (!verbose) quiet = std::make_unique<Engine::LogCapture>();
    int code = 0;
    {
        // The inner block ends the world before the platform is reset below.
        Engine::WorldScope world;
        code = body();
    }
    Engine::Platform::Reset();
    return code;
}

}  // namespace Vexlore::Sim
