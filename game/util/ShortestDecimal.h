#pragma once
#include <string>

namespace Vexlore {

// The shortest decimal that reads back to a double, as std::to_chars writes it: in scientific
// form ("1.05e+03"), or in the shorter of fixed and scientific ("1050", "1e+20"). Where the
// standard library has no floating-point to_chars (the browser build's), the same text comes
// from printf's correctly rounded digits.
struct ShortestDecimal {
    static std::string Scientific(double value);
    static std::string Plain(double value);
    // The printf-based forms, always built, so they can be checked against to_chars.
    static std::string ScientificByPrintf(double value);
    static std::string PlainByPrintf(double value);
};

}  // namespace Vexlore
