// The profile record's JSON. A record that reads must write back to a text that reads as the same
// record.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "game/profile/record/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vexlore;
    Fuzz::QuietLog();
    auto record = UserData::FromJson(Fuzz::AsText(data, size));
    if (!record) return 0;
    const std::string once = record.Value().ToJson();
    auto again = UserData::FromJson(once);
    if (!again) Fuzz::Finding("a written record does not read back: " + again.Message());
    if (again.Value().ToJson() != once) Fuzz::Finding("a written record reads back as another record");
    return 0;
}
