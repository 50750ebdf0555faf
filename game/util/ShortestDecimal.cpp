/*
 * Writes a double as the shortest text that reads back to the same value. Scientific and Plain go
 * through to_chars where the library offers it for floating point, and otherwise through the
 * printf pair. PlainByPrintf takes its digits from ScientificByPrintf and only moves the decimal
 * point.
 */
#include "game/util/ShortestDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace Vexlore {
namespace {

std::string NonFinite(double value) {
    // A NaN compares false with everything, so its sign has to come from signbit.
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    return value < 0 ? "-inf" : "inf";
}

}  // namespace

std::string ShortestDecimal::ScientificByPrintf(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buf[64];
    // Precision counts the digits after the point, so this tries 1 to 17 significant digits, and
    // 17 are enough for any double. 1050 fails as "1e+03" and stops at "1.05e+03".
    for (int precision = 0; precision < 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, value);
        if (std::strtod(buf, nullptr) == value) return buf;
    }
    std::snprintf(buf, sizeof buf, "%.17e", value);
    return buf;
}

std::string ShortestDecimal::PlainByPrintf(double value) {
    const std::string scientific = ScientificByPrintf(value);
    if (!std::isfinite(value)) return scientific;
    // Split "-d.ddde+XX" into sign, digits and the power of ten of the first digit.
    const size_t e = scientific.find('e');
    std::string sign, digits;
    for (size_t i = 0; i < e; ++i) {
        const char c = scientific[i];
        if (c == '-')
            sign = "-";
        else if (c != '.')
            digits.push_back(c);
    }
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string fixed;
    if (exponent >= 0) {
        // Digits before the point: 1234.5 has exponent 3, so four, giving "1234" and then ".5".
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() < whole) {
            // A whole number past its shortest digits: to_chars writes its exact digits, not zeros.
            char buf[400];
            // The largest double has 309 digits, which fit; the sign is put back below.
            std::snprintf(buf, sizeof buf, "%.0f", std::fabs(value));
            fixed = buf;
        } else {
            fixed = digits.substr(0, whole);
            if (digits.size() > whole) fixed += "." + digits.substr(whole);
        }
    } else {
        // 0.05 is "5e-02", so one zero goes between the point and the 5.
        fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    fixed = sign + fixed;
    // A tie goes to fixed: 10000 stays "10000", while 100000 becomes "1e+05".
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

#if defined(__cpp_lib_to_chars)
std::string ShortestDecimal::Scientific(double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return std::string(buf, res.ptr);
}

std::string ShortestDecimal::Plain(double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}
#else
std::string ShortestDecimal::Scientific(double value) {
    return ScientificByPrintf(value);
}

std::string ShortestDecimal::Plain(double value) {
    return PlainByPrintf(value);
}
#endif

}  // namespace Vexlore
