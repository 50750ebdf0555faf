#pragma once
#include <string>
#include <vector>

namespace Vexlore {

// The level names of the "Levels" table (its "Level" column, in file order). The level
// lifecycle uses the count as the modulus of the per-level configuration. The list belongs to
// the run, and is read again whenever it is empty.
class LevelManager {
public:
    static const std::vector<std::string>& Levels();
    static void LoadLevels();

    static constexpr const char* Resource = "Levels";
    static constexpr const char* Column = "Level";
};

}  // namespace Vexlore
