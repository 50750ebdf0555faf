#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

// The per-user folder where the game keeps what must survive a restart (save file, preferences,
// settings, analytics lines). Chosen in this order:
//   1. the command-line flag `--data-dir DIR` (see Platform::ParseCommandLine),
//   2. the environment variable VEXLORE_DATA_DIR,
//   3. $XDG_DATA_HOME/vexlore,
//   4. $HOME/.local/share/vexlore,
//   5. ./vexlore-data when there is no home at all.
class DataFolder {
public:
    using EnvLookup = std::function<const char*(const char*)>;

    // The folder, created on demand. A folder that cannot be created is logged once; the path is
    // still returned, and writes into it fail with their own errors.
    static std::filesystem::path Path();
    static std::string PathString() { return Path().string(); }

    // The value of `--data-dir`; empty clears it. Tests point this at a temporary folder.
    static void SetOverride(const std::string& dir);
    static const std::string& Override();

    // Pure resolution, no folder created; `env` reads environment variables.
    static std::filesystem::path Resolve(const std::string& flag, const EnvLookup& env);
};

}  // namespace Engine
