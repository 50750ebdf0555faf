#pragma once
#include <string_view>

namespace Vexlore {

// What the game says about its build: the settings popup shows the version, and the experiment
// group is kept per version.
struct AppInfo {
    static constexpr std::string_view Version = "1.0.0";
};

}  // namespace Vexlore
