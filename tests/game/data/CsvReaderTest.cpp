/*
 * Pins how CSV text is cut into a header map and rows of cells, including quotes, line ends and
 * texts that stop early. The reader hands over the header first, as title to column index, and
 * then each row through a second callback. Most tests gather both through a small helper; others
 * pass their own callbacks to watch the reader's list or to load a table by resource name.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/data/CsvReader.h"

using namespace Vexlore;

namespace {

struct Read {
    std::map<std::string, int> header;
    bool sawHeader = false;
    std::vector<std::vector<std::string>> rows;
    CsvStatus status;
};

Read Load(std::string_view text) {
    Read r;
    r.status = CsvReader::LoadFromString(
        text,
        [&](const std::map<std::string, int>& h) {
            r.header = h;
            r.sawHeader = true;
        },
        [&](const std::vector<std::string>& cells) { r.rows.push_back(cells); });
    return r;
}

using Rows = std::vector<std::vector<std::string>>;

}  // namespace

TEST(CsvReader, QuotedCellWithCommaAndDoubledQuotes) {
    Read r = Load("a,b\n1,\"x,\"\"y\"\"\"\n");
    ASSERT_TRUE(r.status.ok);
    EXPECT_EQ(r.header, (std::map<std::string, int>{{"a", 0}, {"b", 1}}));
    ASSERT_EQ(r.rows.size(), 1u) << "a final line feed makes no extra row";
    EXPECT_EQ(r.rows[0], (std::vector<std::string>{"1", "x,\"y\""}));
}

TEST(CsvReader, CarriageReturnsAreDropped) {
    Read lf = Load("Level,Note\nL1,a\nL2,\"two\nlines\"\n");
    // Carriage returns vanish inside quotes too, so the quoted \r\n comes out as a lone line feed
    // and both texts give equal rows.
    Read crlf = Load("Level,Note\r\nL1,a\r\nL2,\"two\r\nlines\"\r\n");
    EXPECT_EQ(crlf.header, lf.header);
    EXPECT_EQ(crlf.rows, lf.rows);
    EXPECT_EQ(lf.rows, (Rows{{"L1", "a"}, {"L2", "two\nlines"}}));
}

TEST(CsvReader, EndsOfTextAndOtherEdges) {
    struct Case {
        const char* text;
        Rows rows;
    };
    // Without a final line feed, the last character decides whether the last row is delivered. A
    // lost row is not an error: the status stays ok in every case here, so a caller cannot learn
    // of it from the status.
    for (const auto& c : std::vector<Case>{
             {"h\nx", {{"x"}}},                   // last character ends the row
             {"h\nx,", {{"x"}}},                  // a final comma ends the cell and the row
             {"h\n\nx\n", {{""}, {"x"}}},         // an empty line is one empty cell
             {"h\nx\r", {}},                      // a final carriage return loses the row
             {"h\nx,\"y", {{"x", "y"}}},          // quoted, then a last plain character: still ends
             {"h\nx,\"y,", {}},                   // ends inside quotes after a comma
             {"h\nx,\"", {}},                     // ends on an opening quote
             {"h\nx,\"y\"", {{"x", "y"}}},        // ends on a closing quote
             {"h\nab\"c,d\"e\n", {{"abc,de"}}},   // a quote may open anywhere in a cell
             {"h\n a , b \n", {{" a ", " b "}}},  // cells are not trimmed
         }) {
        Read r = Load(c.text);
        EXPECT_TRUE(r.status.ok) << c.text;
        EXPECT_EQ(r.rows, c.rows) << c.text;
    }
    Read empty = Load("");
    EXPECT_TRUE(empty.status.ok);
    EXPECT_FALSE(empty.sawHeader) << "an empty text delivers nothing";
}

TEST(CsvReader, RowListIsReusedAndRepeatedTitleStops) {
    std::vector<size_t> sizes;
    const std::vector<std::string>* first = nullptr;
    bool same = true;
    // An empty header callback is accepted. The row callback notes the list's address, and the
    // short second row arrives with one cell, not padded to the header's two.
    CsvReader::LoadFromString("a,b\n1,2\n3\n", nullptr, [&](const std::vector<std::string>& cells) {
        if (!first) first = &cells;
        same = same && first == &cells;
        sizes.push_back(cells.size());
    });
    EXPECT_TRUE(same) << "one list object for every row";
    EXPECT_EQ(sizes, (std::vector<size_t>{2, 1})) << "emptied between rows";

    Read dup = Load("Level,x,Level\nL1,2,3\n");
    EXPECT_FALSE(dup.status.ok);
    EXPECT_NE(dup.status.error.find("Level"), std::string::npos);
    EXPECT_FALSE(dup.sawHeader);
    EXPECT_TRUE(dup.rows.empty()) << "the load stops at the header";
}

TEST(CsvReader, LoadsTheLevelsResource) {
    std::vector<std::string> names;
    int column = -1;
    // The header callback must run before the first row, because it sets the column that the rows
    // use. Were it skipped, at() would be given -1 as an unsigned index and throw.
    CsvStatus s = CsvReader::LoadFromResource(
        "Levels", [&](const std::map<std::string, int>& h) { column = h.at("Level"); },
        [&](const std::vector<std::string>& cells) { names.push_back(cells.at(column)); });
    ASSERT_TRUE(s.ok) << s.error;
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Level1");

    CsvStatus missing = CsvReader::LoadFromResource("NoSuchTable", nullptr, nullptr);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("NoSuchTable"), std::string::npos);
}
