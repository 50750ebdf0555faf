#pragma once
#include <filesystem>
#include <string>

namespace Engine {

struct TextResource {
    bool ok = false;
    std::string text;   // the file's text, without a leading UTF-8 byte-order mark
    std::string path;   // the file that was read (or the last one tried)
    std::string error;  // why nothing was read
};

// Text resources by name, e.g. Load("Levels") reads assets/data/Levels.csv. For a name without an
// extension the candidates are, in order, data/NAME.csv, data/NAME.txt, data/NAME.json, then the
// same under the assets root; a name with an extension is tried as given first. Names are relative
// and may not climb out of the assets folder.
class TextResources {
public:
    static TextResource Load(const std::string& name);
    static TextResource LoadFrom(const std::filesystem::path& assetsRoot, const std::string& name);
};

}  // namespace Engine
