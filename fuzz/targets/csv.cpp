// The CSV reader. Every row it hands out has been read whole; the header map points into the row.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/data/CsvReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vexlore;
    Fuzz::QuietLog();
    size_t columns = 0;
    size_t cells = 0;
    auto status = CsvReader::LoadFromString(
        Fuzz::AsText(data, size), [&](const std::map<std::string, int>& header) { columns = header.size(); },
        [&](const std::vector<std::string>& row) {
            for (const std::string& cell : row) cells += cell.size();
        });
    if (!status.ok && status.error.empty()) Fuzz::Finding("a failed read says nothing");
    (void)columns;
    if (cells > size) Fuzz::Finding("rows hold more text than the input");
    return 0;
}
