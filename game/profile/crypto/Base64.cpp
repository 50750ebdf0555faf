/*
 * Converts bytes to Base64 text and back through one alphabet. Encode packs three bytes into a
 * 24-bit number and cuts it into four 6-bit indexes; Decode reverses this with a lookup table
 * built at compile time from the same alphabet, so the two directions cannot disagree. Neither
 * keeps state between calls.
 */
#include "game/profile/crypto/Base64.h"

#include <array>

namespace Vexlore {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> r{};
    for (auto& v : r) v = -1;
    // The cast to uint8_t keeps the index in 0..255 even where char is signed; entries left at -1
    // mark characters outside the alphabet, "=" among them.
    for (int i = 0; i < 64; ++i) r[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
    return r;
}

constexpr std::array<int8_t, 256> Reverse = MakeReverse();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += Alphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        // One byte fills two characters, the second with four zero low bits: 0x4D gives v =
        // 0x4D0000, indexes 19 and 16, so "TQ==".
        uint32_t v = uint32_t{bytes[i]} << 16;
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    // Empty text passes this test and decodes to an empty vector, not to nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    size_t pad = 0;
    if (!text.empty() && text.back() == '=') pad = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;

    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        size_t padHere = last ? pad : 0;
        uint32_t v = 0;
        for (size_t j = 0; j < 4; ++j) {
            int8_t d = 0;
            // Padding positions skip the lookup and add six zero bits, so v still holds 24 bits
            // and the shifts below stay the same.
            if (j < 4 - padHere) {
                d = Reverse[static_cast<uint8_t>(text[i + j])];
                if (d < 0) return std::nullopt;  // includes a stray "=" in the middle
            }
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (padHere < 2) out.push_back(static_cast<uint8_t>(v >> 8));
        if (padHere < 1) out.push_back(static_cast<uint8_t>(v));
        // Non-zero bits under the padding would mean two texts for the same bytes.
        if (padHere == 1 && (v & 0xff) != 0) return std::nullopt;
        // "TQ==" leaves v = 0x4D0000 and passes; "TR==" leaves 0x4D1000 and is refused, though
        // both would give the byte 0x4D.
        if (padHere == 2 && (v & 0xffff) != 0) return std::nullopt;
    }
    return out;
}

}  // namespace Vexlore
