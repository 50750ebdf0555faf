/*
 * Encrypts and decrypts whole messages by chaining 32-byte blocks. Encrypt pads first, then XORs
 * each block with the previous cipher block, or the vector for the first, before enciphering it;
 * Decrypt mirrors this and then checks and strips the pad. The vector given to Decrypt must be the
 * one used to encrypt.
 */
#include "game/profile/crypto/Rijndael256Cbc.h"

#include <cstring>

namespace Vexlore {

namespace {
constexpr size_t N = Rijndael256::BlockSize;
}

std::vector<uint8_t> Rijndael256Cbc::Encrypt(const Key& key, const Block& iv,
                                             std::span<const uint8_t> plain) {
    const Rijndael256 cipher(key);
    // Ranges from 1 to 32: 70 bytes get 26, and 64 bytes get 32, both making 96.
    const size_t pad = N - plain.size() % N;
    std::vector<uint8_t> out(plain.size() + pad);
    if (!plain.empty()) std::memcpy(out.data(), plain.data(), plain.size());
    std::memset(out.data() + plain.size(), static_cast<int>(pad), pad);

    Block chain = iv;
    for (size_t at = 0; at < out.size(); at += N) {
        std::span<uint8_t, N> block(out.data() + at, N);
        for (size_t i = 0; i < N; ++i) block[i] ^= chain[i];
        cipher.EncryptBlock(block, block);
        std::memcpy(chain.data(), block.data(), N);
    }
    return out;
}

SaveResult<std::vector<uint8_t>> Rijndael256Cbc::Decrypt(const Key& key, const Block& iv,
                                                         std::span<const uint8_t> cipherText) {
    using Result = SaveResult<std::vector<uint8_t>>;
    if (cipherText.empty() || cipherText.size() % N != 0)
        return Result::Failure(SaveError::Truncated, "cipher text of " + std::to_string(cipherText.size()) +
                                                         " bytes is not whole 32-byte blocks");

    const Rijndael256 cipher(key);
    std::vector<uint8_t> out(cipherText.size());
    Block chain = iv;
    for (size_t at = 0; at < cipherText.size(); at += N) {
        std::span<const uint8_t, N> in(cipherText.data() + at, N);
        std::span<uint8_t, N> block(out.data() + at, N);
        cipher.DecryptBlock(in, block);
        for (size_t i = 0; i < N; ++i) block[i] ^= chain[i];
        // The chain takes the cipher block, not the deciphered one; out is a separate buffer, so
        // the input is still intact here.
        std::memcpy(chain.data(), in.data(), N);
    }

    const uint8_t pad = out.back();
    bool good = pad >= 1 && pad <= N;
    // good is tested first, so a pad outside 1..32 ends the loop before it indexes; out holds at
    // least 32 bytes.
    for (size_t i = 0; good && i < pad; ++i) good = out[out.size() - 1 - i] == pad;
    if (!good)
        return Result::Failure(SaveError::BadPadding, "bad padding (wrong pass phrase or damaged file)");
    out.resize(out.size() - pad);
    return Result::Success(std::move(out));
}

}  // namespace Vexlore
