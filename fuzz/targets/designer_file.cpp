// One designer file at a time: the first byte picks the file, the rest replaces its text, and every
// other file is the shipped one, so each reader is reached with the others valid. The error must
// point at the file that was changed.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/data/DataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vexlore;
    Fuzz::QuietLog();
    if (size == 0) return 0;
    const auto& files = DataLoader::Files();
    const std::string& file = files[data[0] % files.size()];
    std::map<std::string, std::string> texts = Fuzz::ShippedDesignerFiles();
    texts[file] = std::string(Fuzz::AsText(data + 1, size - 1));
    auto result = DataLoader::LoadFromTexts(texts);
    // A check across files may name the row of the other file, but then it names this one too.
    if (!result.Ok() && result.error.file != file && result.error.message.find(file) == std::string::npos)
        Fuzz::Finding("a bad " + file + " is blamed on another file alone: " + result.error.Describe());
    return 0;
}
