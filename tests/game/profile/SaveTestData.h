/*
 * Gives the profile tests their reference files and the conversions between hex text and bytes.
 * Paths start at the source folder set by the build, so the tests do not depend on the directory
 * they run in. Bad test data throws, which fails the test at once.
 */
#pragma once
#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "vex/SourceDir.h"

namespace Vexlore::Testing {

inline std::string SaveDataPath(const std::string& name) {
    return std::string(VEX_SOURCE_DIR) + "/tests/data/save/" + name;
}

inline std::string ReadSaveData(const std::string& name) {
    std::ifstream in(SaveDataPath(name), std::ios::binary);
    // Without this a missing file would read as empty text and show up later as a puzzling
    // mismatch.
    if (!in) throw std::runtime_error("missing test data " + name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<uint8_t> FromHex(const std::string& hex) {
    // An odd length would leave a single digit at the end: "abc" would be read as "ab" and "c".
    if (hex.size() % 2) throw std::runtime_error("odd hex " + hex);
    std::vector<uint8_t> out;
    for (size_t i = 0; i < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::array<uint8_t, 32> FromHex32(const std::string& hex) {
    auto v = FromHex(hex);
    // The copy below has no bound of its own, so a longer input would run past the array.
    if (v.size() != 32) throw std::runtime_error("not 32 bytes: " + hex);
    std::array<uint8_t, 32> a{};
    std::copy(v.begin(), v.end(), a.begin());
    return a;
}

inline std::string ToHex(const uint8_t* data, size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        // The high four bits come first: 0xa7 gives 'a' and then '7'.
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// The salt and vector the reference files were written with: 00..ff twice, and its reverse twice.
inline std::array<uint8_t, 32> TestSalt() {
    return FromHex32("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");
}
inline std::array<uint8_t, 32> TestIv() {
    return FromHex32("ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100");
}

}  // namespace Vexlore::Testing
