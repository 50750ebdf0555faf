#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

// Where the designer data lives. Chosen in this order: the flag `--assets DIR`, the environment
// variable VEXLORE_ASSETS_DIR, then the assets/ folder of the source tree this was built from.
class AssetFolder {
public:
    using EnvLookup = std::function<const char*(const char*)>;

    static std::filesystem::path Path();
    static void SetOverride(const std::string& dir);
    static const std::string& Override();
    static std::filesystem::path Resolve(const std::string& flag, const EnvLookup& env);
};

}  // namespace Engine
