// The unit catalogue, units.json.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/data/UnitCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vexlore;
    Fuzz::QuietLog();
    auto result = UnitCatalogueLoader::FromText(std::string(Fuzz::AsText(data, size)));
    // A refusal needs both parts, the message and the file it concerns; either one empty counts as
    // a finding. An accepted catalogue is not examined further.
    if (!result.Ok() && (result.error.message.empty() || result.error.file.empty()))
        Fuzz::Finding("a refused unit catalogue does not say where: " + result.error.Describe());
    return 0;
}
