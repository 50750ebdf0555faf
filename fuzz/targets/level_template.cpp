// One level template file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/data/LevelTemplateLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vexlore;
    Fuzz::QuietLog();
    auto result =
        LevelTemplateLoader::FromText("data/levels/Fuzz.json", "Fuzz", std::string(Fuzz::AsText(data, size)));
    // The loader may refuse any input, but a refusal must carry a message; the path and name
    // passed in are fixed, so only the text varies.
    if (!result.Ok() && result.error.message.empty()) Fuzz::Finding("a refused level says nothing");
    return 0;
}
