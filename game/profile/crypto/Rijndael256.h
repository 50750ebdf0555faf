#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace Vexlore {

// Rijndael with a 32-byte block and a 32-byte key (Nb = 8, Nk = 8, 14 rounds). This is not AES:
// AES fixed the block at 16 bytes, and the save file was written with the wide block, so no
// crypto library we link can read it.
class Rijndael256 {
public:
    static constexpr size_t BlockSize = 32;
    static constexpr size_t KeySize = 32;
    static constexpr int Rounds = 14;

    using Block = std::array<uint8_t, BlockSize>;
    using Key = std::array<uint8_t, KeySize>;

    explicit Rijndael256(const Key& key);
    ~Rijndael256();
    Rijndael256(const Rijndael256&) = delete;
    Rijndael256& operator=(const Rijndael256&) = delete;

    // One block each way; `in` and `out` may be the same storage.
    void EncryptBlock(std::span<const uint8_t, BlockSize> in, std::span<uint8_t, BlockSize> out) const;
    void DecryptBlock(std::span<const uint8_t, BlockSize> in, std::span<uint8_t, BlockSize> out) const;

private:
    // Round keys, Nb × (Rounds + 1) words laid out as bytes in state order.
    std::array<uint8_t, BlockSize*(Rounds + 1)> roundKeys_{};
};

}  // namespace Vexlore
