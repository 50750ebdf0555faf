#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vexlore {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);

    // Strict: the length must be a multiple of four, every character from the alphabet, "=" only
    // as the last one or two characters, and unused trailing bits zero. Anything else is
    // nullopt, so a damaged file is never half-read.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace Vexlore
