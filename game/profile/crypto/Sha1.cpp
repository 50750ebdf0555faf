/*
 * Bytes are gathered into 64-byte blocks, and each full block is mixed into the five-word state
 * h_. Update compresses whole blocks as they arrive and keeps the remainder in buffer_. Final pads
 * through that same Update path, so it uses up the state and a further message needs a new object.
 */
#include "game/profile/crypto/Sha1.h"

namespace Vexlore {
namespace {
uint32_t Rotl(uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}
}  // namespace

void Sha1::Block(const uint8_t* block) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t{block[4 * i]} << 24 | uint32_t{block[4 * i + 1]} << 16 |
               uint32_t{block[4 * i + 2]} << 8 | uint32_t{block[4 * i + 3]};
    for (int i = 16; i < 80; ++i) w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4];
    for (int i = 0; i < 80; ++i) {
        uint32_t f, k;
        if (i < 20) {
            f = (b & c) | (~b & d), k = 0x5A827999u;
        } else if (i < 40) {
            f = b ^ c ^ d, k = 0x6ED9EBA1u;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDCu;
        } else {
            f = b ^ c ^ d, k = 0xCA62C1D6u;
        }
        const uint32_t t = Rotl(a, 5) + f + e + k + w[i];
        e = d, d = c, c = Rotl(b, 30), b = a, a = t;
    }
    // Adding to the old state, rather than replacing it, chains this block to those before it.
    h_[0] += a, h_[1] += b, h_[2] += c, h_[3] += d, h_[4] += e;
}

void Sha1::Update(std::span<const uint8_t> bytes) {
    totalBytes_ += bytes.size();
    size_t i = 0;
    // A partial block from an earlier call is completed first, or bytes would be hashed out of
    // order.
    if (buffered_ > 0) {
        while (i < bytes.size() && buffered_ < BlockSize) buffer_[buffered_++] = bytes[i++];
        if (buffered_ < BlockSize) return;
        Block(buffer_.data());
        buffered_ = 0;
    }
    for (; i + BlockSize <= bytes.size(); i += BlockSize) Block(bytes.data() + i);
    while (i < bytes.size()) buffer_[buffered_++] = bytes[i++];
}

Sha1::Digest Sha1::Final() {
    // Taken before padding, since Update counts the padding bytes in totalBytes_ too.
    const uint64_t bits = totalBytes_ * 8;
    // Zeros follow 0x80 until 56 bytes are buffered, leaving 8 for the length: a 3-byte message
    // gets 52 zeros, a 56-byte one 63.
    const uint8_t one = 0x80, zero = 0;
    Update({&one, 1});
    while (buffered_ != BlockSize - 8) Update({&zero, 1});
    uint8_t length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
    Update(length);
    Digest out;
    for (size_t i = 0; i < 5; ++i)
        for (size_t k = 0; k < 4; ++k) out[4 * i + k] = static_cast<uint8_t>(h_[i] >> (24 - 8 * k));
    return out;
}

Sha1::Digest Sha1::Of(std::span<const uint8_t> bytes) {
    Sha1 sha;
    sha.Update(bytes);
    return sha.Final();
}

}  // namespace Vexlore
