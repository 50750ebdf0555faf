/*
 * Splits comma-separated text into cells and hands them out row by row through two callbacks. One
 * pass over the characters fills a pending cell, finished cells join a pending row, and a finished
 * row goes to the header callback if it is the first and to the row callback otherwise. The status
 * is checked before each character, so an error ends the pass.
 */
#include "game/data/CsvReader.h"

#include "engine/platform/TextResources.h"

namespace Vexlore {
namespace {

class Parser {
public:
    Parser(const CsvReader::HeaderRead& onHeader, const CsvReader::RowRead& onRow)
        : onHeader_(onHeader), onRow_(onRow) {}

    CsvStatus Run(std::string_view text) {
        bool quoted = false;
        const size_t n = text.size();
        for (size_t i = 0; i < n && status_.ok; ++i) {
            const char c = text[i];
            const bool last = i + 1 == n;
            if (c == '"') {
                if (!quoted) {
                    quoted = true;
                } else if (last) {
                    // A closing quote on the last character has no comma or line feed after it, so
                    // the pending cell and row are finished here.
                    EndCell();
                    EndRow();
                } else if (text[i + 1] == '"') {
                    // In "a""b" the middle pair adds one quote and the extra step skips its second
                    // half, giving a"b.
                    cell_ += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c == ',' && !quoted) {
                EndCell();
                if (last) EndRow();
            } else if (c == '\n' && !quoted) {
                EndCell();
                EndRow();
            } else if (c == ',' || c == '\n') {
                cell_ += c;
            } else if (c == '\r') {
                // dropped, quoted or not
            } else {
                cell_ += c;
                if (last) {
                    EndCell();
                    EndRow();
                }
            }
        }
        return status_;
    }

private:
    void EndCell() {
        row_.push_back(std::move(cell_));
        // A moved-from string has an unspecified value, so it is cleared before the next cell.
        cell_.clear();
    }

    void EndRow() {
        if (rowCount_++ == 0) {
            std::map<std::string, int> columns;
            for (size_t i = 0; i < row_.size(); ++i) {
                if (!columns.emplace(row_[i], static_cast<int>(i)).second) {
                    status_ = {false, "repeated column title \"" + row_[i] + "\""};
                    // Leaving here skips the header callback, and the failed status stops the loop
                    // before any data row.
                    return;
                }
            }
            if (onHeader_) onHeader_(columns);
        } else if (onRow_) {
            onRow_(row_);
        }
        row_.clear();
    }

    // Held by reference, so the parser must not outlive the callbacks; LoadFromString uses it as a
    // temporary.
    const CsvReader::HeaderRead& onHeader_;
    const CsvReader::RowRead& onRow_;
    CsvStatus status_;
    std::string cell_;
    std::vector<std::string> row_;
    size_t rowCount_ = 0;
};

}  // namespace

CsvStatus CsvReader::LoadFromString(std::string_view text, const HeaderRead& onHeaderRead,
                                    const RowRead& onRowRead) {
    return Parser(onHeaderRead, onRowRead).Run(text);
}

CsvStatus CsvReader::LoadFromResource(const std::string& name, const HeaderRead& onHeaderRead,
                                      const RowRead& onRowRead) {
    Engine::TextResource resource = Engine::TextResources::Load(name);
    if (!resource.ok) return {false, "text resource \"" + name + "\": " + resource.error};
    return LoadFromString(resource.text, onHeaderRead, onRowRead);
}

}  // namespace Vexlore
