#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Vexlore {

// SHA-1 (FIPS 180-4), for the save key's PBKDF2 where no crypto library is linked (the browser
// build). Feed bytes with Update, read the digest once with Final.
class Sha1 {
public:
    static constexpr size_t DigestSize = 20;
    static constexpr size_t BlockSize = 64;
    using Digest = std::array<uint8_t, DigestSize>;

    void Update(std::span<const uint8_t> bytes);
    Digest Final();

    static Digest Of(std::span<const uint8_t> bytes);

private:
    void Block(const uint8_t* block);

    std::array<uint32_t, 5> h_{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
    std::array<uint8_t, BlockSize> buffer_{};
    size_t buffered_ = 0;
    uint64_t totalBytes_ = 0;
};

}  // namespace Vexlore
