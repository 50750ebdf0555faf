// The pointer-script reader of the windowed app.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "render/PointerScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vexlore;
    const auto script = Render::PointerScript::Parse(std::string(Fuzz::AsText(data, size)));
    double last = 0;
    for (const auto& e : script.events) {
        // Equal times pass, while a negative first time fails against the starting 0. NaN needs
        // the isfinite test, as comparing it with last is false.
        if (!std::isfinite(e.time) || e.time < last) Fuzz::Finding("events out of time order");
        last = e.time;
    }
    // A refusal must be total, with no partly read events left.
    if (!script.ok() && !script.events.empty()) Fuzz::Finding("a refused script kept events");
    return 0;
}
