/*
 * Finds a text resource by checking its name, listing candidate paths in order and reading the
 * first that is a regular file. The outcome is reported through ok and error.
 */
#include "engine/platform/TextResources.h"

#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/AssetFolder.h"
#include "engine/platform/TextFile.h"

namespace Engine {
namespace {

// Compares whole path parts, so "a/../b" is refused while "a..b" passes. Backslashes are refused
// outright because not every platform splits paths on them.
bool SafeName(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos || name.find('\\') != std::string::npos)
        return false;
    std::filesystem::path p(name);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

TextResource TextResources::Load(const std::string& name) {
    return LoadFrom(AssetFolder::Path(), name);
}

TextResource TextResources::LoadFrom(const std::filesystem::path& root, const std::string& name) {
    TextResource r;
    if (!SafeName(name)) {
        r.error = "Bad text resource name \"" + name + "\"";
        return r;
    }
    std::vector<std::filesystem::path> candidates;
    for (const auto& dir : {root / "data", root}) {
        if (std::filesystem::path(name).has_extension()) candidates.push_back(dir / name);
        // The endings are added even to a name that has one: "Levels.csv" also yields
        // "Levels.csv.csv".
        for (const char* ext : {".csv", ".txt", ".json"}) candidates.push_back(dir / (name + ext));
    }
    std::error_code ec;
    for (const auto& path : candidates) {
        // The error_code overload turns a failed lookup into a skipped candidate instead of an
        // exception.
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        r.path = path.string();
        TextFile file = ReadTextFile(path);
        // A file that exists but cannot be read ends the search; later candidates are not tried in
        // its place.
        if (!file.ok()) {
            r.error = "Cannot read text resource \"" + name + "\" from " + r.path;
            return r;
        }
        r.text = std::move(file.text);
        r.ok = true;
        return r;
    }
    r.error = "Text resource \"" + name + "\" not found under " + root.string();
    return r;
}

}  // namespace Engine
