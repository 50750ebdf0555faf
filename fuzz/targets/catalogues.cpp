// The whole catalogue set at once. The input is every designer file in DataLoader::Files() order,
// separated by the byte 0x1e (the seed corpus is the shipped set joined that way), so mutations can
// make the files disagree with each other.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/data/DataLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vexlore;
    Fuzz::QuietLog();
    const std::string_view all = Fuzz::AsText(data, size);
    std::map<std::string, std::string> texts;
    size_t start = 0;
    for (const std::string& file : DataLoader::Files()) {
        if (start > all.size()) break;  // the rest are missing files
        size_t end = all.find('\x1e', start);
        if (end == std::string_view::npos) end = all.size();
        texts[file] = std::string(all.substr(start, end - start));
        start = end + 1;
    }
    auto result = DataLoader::LoadFromTexts(texts);
    if (!result.Ok() && (result.error.message.empty() || result.error.file.empty()))
        Fuzz::Finding("a refused catalogue set does not say where: " + result.error.Describe());
    return 0;
}
