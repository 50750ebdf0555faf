#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Detail {

// A number in the text that does not fit a double ("1e309"). It reads as null, so that a reader can
// name it and keep the rest of the document.
struct JsonNumberTooLarge {
    std::string path;   // where the value sits, as "a.b[2].c"; empty for the whole document
    std::string token;  // the number as written
    size_t line = 0;    // 1-based position of its first character
    size_t column = 0;
    // "<path>: the number <token> at line L, column C is too large"
    std::string Describe() const;
};

struct JsonTextRead {
    nlohmann::json value;                      // null when !ok
    bool ok = false;                           // the text is one JSON value (numbers too large aside)
    std::string error;                         // why not, with the line and column, when !ok
    std::vector<JsonNumberTooLarge> tooLarge;  // in text order
};

// Parses JSON text without throwing. Syntax errors carry the library's position; numbers too large
// for a double are listed with their path and position instead of failing the whole text.
JsonTextRead ParseJsonText(std::string_view text);

}  // namespace Engine::Detail
