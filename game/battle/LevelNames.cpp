/*
 * Keeps one list of level names per world, filled from the table on first use or installed through
 * Set. Get returns a reference to the stored list, so a later Set changes what its holder sees.
 */
#include "game/battle/LevelNames.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "game/data/CsvReader.h"

namespace Vexlore {
namespace {
struct Names {
    std::vector<std::string> list;
};

std::vector<std::string> ReadTable() {
    std::vector<std::string> names;
    // Stays -1 when the header has no "Level" column, and then no row adds a name.
    int column = -1;
    CsvStatus status = CsvReader::LoadFromResource(
        "Levels",
        [&](const std::map<std::string, int>& columns) {
            auto it = columns.find("Level");
            if (it != columns.end()) column = it->second;
        },
        [&](const std::vector<std::string>& cells) {
            // A row too short to reach the column is skipped, not added as an empty name.
            if (column >= 0 && static_cast<size_t>(column) < cells.size())
                names.push_back(cells[static_cast<size_t>(column)]);
        });
    if (!status.ok) Engine::Log::Error("LevelNames: the \"Levels\" table could not be read: " + status.error);
    return names;
}
}  // namespace

const std::vector<std::string>& LevelNames::Get() {
    Names& names = Engine::World::Current().Extension<Names>();
    // An empty list is read again, so a table that appears later is picked up.
    if (names.list.empty()) names.list = ReadTable();
    return names.list;
}

void LevelNames::Set(std::vector<std::string> names) {
    Engine::World::Current().Extension<Names>().list = std::move(names);
}

}  // namespace Vexlore
