#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/profile/crypto/SaveResult.h"

namespace Vexlore {

// The save file's cipher. The file is one line of Base64 text of
//   salt (32 bytes) ‖ initialisation vector (32 bytes) ‖ cipher text,
// where the key is PBKDF2-HMAC-SHA1 of the pass phrase's UTF-8 bytes and the salt (1000
// rounds, 32 bytes), and the cipher text is Rijndael-256 in CBC mode with PKCS#7 padding of
// the UTF-8 plain text.
class SaveCipher {
public:
    static constexpr size_t Keysize = 32;  // bytes; 256 bits
    static constexpr size_t SaltSize = 32;
    static constexpr size_t IvSize = 32;
    static constexpr int DerivationIterations = 1000;
    static constexpr std::string_view DefaultPassphrase = "Rovu5816";

    using Bytes32 = std::array<uint8_t, 32>;

    // A fresh vector from the system's cryptographic source on every call, so two saves of the
    // same record never give the same file, and one salt per pass phrase for the whole session,
    // drawn from that source on first use: the key is derived once, not on every save (each file
    // still carries its salt, so any reader derives the same key). Fails only if that source fails.
    static SaveResult<std::string> Encrypt(std::string_view plainText, std::string_view passphrase);
    // Fixed salt and vector, for reproducible files (tests, tools).
    // Keys of recent salts are kept for both directions, so a file written this session, or read
    // again, costs no second derivation.
    static SaveResult<std::string> Encrypt(std::string_view plainText, std::string_view passphrase,
                                           const Bytes32& salt, const Bytes32& iv);

    // The plain text, or why it cannot be had: bad Base64, truncated, bad padding (wrong pass
    // phrase or damage), or a plain text that is not UTF-8. Whitespace around the Base64 text
    // (a newline an editor added) is ignored. Never throws.
    static SaveResult<std::string> Decrypt(std::string_view cipherText, std::string_view passphrase);

    // How many keys this process has derived so far (each costs the 1000 rounds).
    static long KeyDerivations();

    // 32 bytes from the cryptographic random source; false if it failed.
    static bool Generate256BitsOfRandomEntropy(Bytes32& out);
};

}  // namespace Vexlore
