/*
 * Works out the per-user data folder on each call and creates it when needed. Path feeds the
 * override and the real environment into Resolve, which touches no folder, so a changed override
 * applies from the next Path without moving existing files.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <set>
#include <system_error>

#include "engine/base/Log.h"

namespace Engine {
namespace {
std::string& Flag() {
    static std::string flag;
    return flag;
}
// Turns both a missing lookup and an unset variable into an empty string, so Resolve needs a
// single test per candidate.
std::string EnvValue(const DataFolder::EnvLookup& env, const char* name) {
    const char* v = env ? env(name) : nullptr;
    return v ? std::string(v) : std::string();
}
std::filesystem::path Absolute(const std::filesystem::path& p) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(p, ec);
    return ec ? p : abs.lexically_normal();
}
}  // namespace

std::filesystem::path DataFolder::Resolve(const std::string& flag, const EnvLookup& env) {
    if (!flag.empty()) return Absolute(flag);
    if (auto dir = EnvValue(env, "VEXLORE_DATA_DIR"); !dir.empty()) return Absolute(dir);
    if (auto xdg = EnvValue(env, "XDG_DATA_HOME"); !xdg.empty())
        return Absolute(std::filesystem::path(xdg) / "vexlore");
    // With HOME=/home/sam and nothing earlier set, this gives /home/sam/.local/share/vexlore.
    if (auto home = EnvValue(env, "HOME"); !home.empty())
        return Absolute(std::filesystem::path(home) / ".local" / "share" / "vexlore");
    return Absolute("vexlore-data");
}

std::filesystem::path DataFolder::Path() {
    auto path = Resolve(Flag(), [](const char* name) { return std::getenv(name); });
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) {
        // This call sets ec afresh, so what is_directory left in it for a missing folder is not
        // mistaken for a failure.
        std::filesystem::create_directories(path, ec);
        if (ec) {
            // Path may be called often, so each failing folder is remembered for the process and
            // logged once.
            static std::set<std::string> reported;
            if (reported.insert(path.string()).second)
                Log::Error("Cannot create the data folder " + path.string() + ": " + ec.message());
        }
    }
    return path;
}

void DataFolder::SetOverride(const std::string& dir) {
    Flag() = dir;
}

const std::string& DataFolder::Override() {
    return Flag();
}

}  // namespace Engine
