// settings.json as the platform reads it.
#include "engine/platform/Settings.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vexlore;
    Fuzz::QuietLog();
    const Engine::PlatformSettings s =
        Engine::Settings::FromText(std::string(Fuzz::AsText(data, size)), "fuzz");
    // Holds for every input, malformed text included: whatever the reader makes of it, the pass
    // phrase must not come out empty.
    if (s.savePassphrase.empty()) Fuzz::Finding("settings gave an empty pass phrase");
    return 0;
}
