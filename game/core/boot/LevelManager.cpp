/*
 * Loads the level names through the installed CSV link and keeps them with the current World. The
 * header callback finds the column, the row callback collects its cells, and the names replace the
 * list after a successful read.
 */
#include "game/core/boot/LevelManager.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/core/boot/ShellLinks.h"

namespace Vexlore {

namespace {
struct LevelList {
    std::vector<std::string> List;
};
std::vector<std::string>& List() {
    return Engine::World::Current().Extension<LevelList>().List;
}
}  // namespace

const std::vector<std::string>& LevelManager::Levels() {
    if (List().empty()) LoadLevels();
    return List();
}

void LevelManager::LoadLevels() {
    std::vector<std::string>& list = List();
    // Cleared first, so a failed read leaves the list empty and the next Levels call tries again.
    list.clear();
    auto& read = ShellLinks::Get().readCsv;
    if (!read) {
        Engine::Log::Error("The level list cannot be read: no table reader is installed");
        return;
    }
    int column = -1;
    std::vector<std::string> names;
    std::string error;
    const bool ok = read(
        Resource,
        [&column](const std::map<std::string, int>& columns) {
            auto it = columns.find(Column);
            column = it == columns.end() ? -1 : it->second;
        },
        [&column, &names](const std::vector<std::string>& cells) {
            if (column < 0) return;
            const auto at = static_cast<size_t>(column);
            // A row too short for the column adds an empty name, keeping the count equal to the
            // rows: with column 2, a row of two cells gives "".
            names.push_back(at < cells.size() ? cells[at] : std::string());
        },
        error);
    if (!ok) {
        Engine::Log::Error(std::string("The level list cannot be read: ") + error);
        return;
    }
    if (column < 0) {
        Engine::Log::Error(std::string("The \"") + Resource + "\" table has no \"" + Column + "\" column");
        return;
    }
    list = std::move(names);
}

}  // namespace Vexlore
