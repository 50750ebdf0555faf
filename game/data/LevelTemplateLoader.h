#pragma once
// Reads and checks level templates. Every field must be there with the right type and no unknown
// field is accepted; a problem is one LoadError naming the file and the field, never a default.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/LoadError.h"

namespace Vexlore {

struct LevelTemplateData;

struct LevelTemplateResult {
    std::shared_ptr<const LevelTemplateData> level;  // null on failure
    LoadError error;
    bool Ok() const { return level != nullptr; }
};

struct LevelCatalogueResult {
    std::map<std::string, std::shared_ptr<const LevelTemplateData>> levels;  // by name
    LoadError error;
    bool ok = false;
    bool Ok() const { return ok; }
};

class LevelTemplateLoader {
public:
    // Whether a unit template of that name exists; an empty check accepts every non-empty name.
    using ModelCheck = std::function<bool(const std::string& model)>;

    // "data/levels/<name>.json", relative to the assets folder.
    static std::string FileOf(const std::string& name);

    static LevelTemplateResult Load(const std::string& assetsDir, const std::string& name,
                                    const ModelCheck& knownModel = {});
    // The same from the file's text; `name` is the level's name, `file` the path errors show.
    static LevelTemplateResult FromText(const std::string& file, const std::string& name,
                                        const std::string& text, const ModelCheck& knownModel = {});
    // Every level of the list; stops at the first bad file.
    static LevelCatalogueResult LoadAll(const std::string& assetsDir, const std::vector<std::string>& names,
                                        const ModelCheck& knownModel = {});
};

}  // namespace Vexlore
