#pragma once
// Reads and checks the designer data in assets/data. Anything missing or malformed is reported as one
// LoadError naming the file and the field; nothing is defaulted and nothing throws out of here.
#include <map>
#include <memory>
#include <string>

#include "game/data/GameData.h"
#include "game/data/LoadError.h"

namespace Vexlore {

struct LoadResult {
    std::shared_ptr<GameData> data;  // null on failure
    LoadError error;

    bool Ok() const { return data != nullptr; }
};

class DataLoader {
public:
    // The designer files, relative to the assets folder.
    static const std::vector<std::string>& Files();
    // The engine's asset folder: the --assets flag, VEXLORE_ASSETS_DIR, else the source tree's assets/.
    static std::string DefaultAssetsDir();

    static LoadResult LoadAll(const std::string& assetsDir = DefaultAssetsDir());
    // The same from file texts keyed like Files(); a missing key is a missing file.
    static LoadResult LoadFromTexts(const std::map<std::string, std::string>& texts);
};

}  // namespace Vexlore
