#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "game/profile/crypto/Rijndael256.h"
#include "game/profile/crypto/SaveResult.h"

namespace Vexlore {

// Rijndael-256 in CBC mode with PKCS#7 padding to whole 32-byte blocks.
class Rijndael256Cbc {
public:
    using Block = Rijndael256::Block;
    using Key = Rijndael256::Key;

    // Always adds padding: a plain text of whole blocks gains one full block of pad.
    static std::vector<uint8_t> Encrypt(const Key& key, const Block& iv, std::span<const uint8_t> plain);

    // Truncated when the cipher text is empty or not whole blocks; BadPadding when the last
    // block does not end in a valid pad (the usual sign of a wrong key).
    static SaveResult<std::vector<uint8_t>> Decrypt(const Key& key, const Block& iv,
                                                    std::span<const uint8_t> cipher);
};

}  // namespace Vexlore
