#pragma once
// The game's reader for comma-separated tables. Quotes may open anywhere in a cell; inside quotes a
// doubled quote is one quote and commas and line feeds are plain text; carriage returns are dropped
// everywhere. The first row is the header.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vexlore {

struct CsvStatus {
    bool ok = true;
    std::string error;  // what stopped the read, when not ok
};

class CsvReader {
public:
    using HeaderRead = std::function<void(const std::map<std::string, int>& columns)>;
    // The cell list is reused for every row and emptied after each call: copy what you keep.
    using RowRead = std::function<void(const std::vector<std::string>& cells)>;

    // A header with a repeated title stops the read with an error.
    static CsvStatus LoadFromString(std::string_view text, const HeaderRead& onHeaderRead,
                                    const RowRead& onRowRead);
    // Reads the text resource `name` (Engine::TextResources: "Levels" is assets/data/Levels.csv).
    static CsvStatus LoadFromResource(const std::string& name, const HeaderRead& onHeaderRead,
                                      const RowRead& onRowRead);
};

}  // namespace Vexlore
