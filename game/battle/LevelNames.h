#pragma once
// The level name list ("Level" column of the "Levels" table) as the level choice reads it: its
// length is the modulus of the per-level record. Read on first use in each world; a list can be
// installed instead (the boot's loaded data, a test).
#include <string>
#include <vector>

namespace Vexlore {

class LevelNames {
public:
    static const std::vector<std::string>& Get();
    static int Count() { return static_cast<int>(Get().size()); }
    static void Set(std::vector<std::string> names);
};

}  // namespace Vexlore
