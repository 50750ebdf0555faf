/*
 * Resolves where the designer data lives afresh on each call: Path passes the override, held in a
 * function-local static, and the process environment to Resolve, so SetOverride takes effect from
 * the next Path.
 */
#include "engine/platform/AssetFolder.h"

#include <cstdlib>
#include <system_error>

#include "vex/SourceDir.h"

namespace Engine {
namespace {
std::string& Flag() {
    static std::string flag;
    return flag;
}
std::filesystem::path Absolute(const std::filesystem::path& p) {
    // With an error_code this call reports failure instead of throwing; the path then goes back as
    // given.
    std::error_code ec;
    auto abs = std::filesystem::absolute(p, ec);
    return ec ? p : abs.lexically_normal();
}
}  // namespace

std::filesystem::path AssetFolder::Resolve(const std::string& flag, const EnvLookup& env) {
    if (!flag.empty()) return Absolute(flag);
    const char* v = env ? env("VEXLORE_ASSETS_DIR") : nullptr;
    // A variable set to an empty string counts as unset.
    if (v && *v) return Absolute(v);
    return Absolute(std::filesystem::path(VEX_SOURCE_DIR) / "assets");
}

std::filesystem::path AssetFolder::Path() {
    return Resolve(Flag(), [](const char* name) { return std::getenv(name); });
}

void AssetFolder::SetOverride(const std::string& dir) {
    Flag() = dir;
}

const std::string& AssetFolder::Override() {
    return Flag();
}

}  // namespace Engine
