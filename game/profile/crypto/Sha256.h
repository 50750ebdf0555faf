#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace Vexlore {

// SHA-256 (FIPS 180-4), for the save's digest line where no crypto library is linked (the
// browser build).
struct Sha256 {
    using Digest = std::array<uint8_t, 32>;
    static Digest Of(std::span<const uint8_t> bytes);
};

}  // namespace Vexlore
