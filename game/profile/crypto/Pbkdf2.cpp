/*
 * Stretches a password and salt into key bytes of a requested length by repeated HMAC-SHA1.
 * HmacSha1 hands the work to OpenSSL when its header is found at build time and otherwise calls
 * HmacSha1Own, which runs the rounds on Hmac. Both paths pass the same argument check first, so
 * they refuse the same input.
 */
#include "game/profile/crypto/Pbkdf2.h"

#if __has_include(<openssl/evp.h>)
#include <openssl/evp.h>
#define VEX_HAS_OPENSSL 1
#endif

#include <algorithm>
#include <array>
#include <climits>

#include "game/profile/crypto/Sha1.h"

namespace Vexlore {
namespace {

// The INT_MAX limits come from OpenSSL's int parameters: past this check the casts in HmacSha1
// cannot overflow. An empty password or salt is accepted.
bool Refused(std::string_view password, std::span<const uint8_t> salt, int iterations, size_t length) {
    return iterations < 1 || length == 0 || password.size() > INT_MAX || salt.size() > INT_MAX ||
           length > INT_MAX;
}

// HMAC-SHA1 with the key's inner and outer pads hashed once and copied per use.
class Hmac {
public:
    explicit Hmac(std::span<const uint8_t> key) {
        std::array<uint8_t, Sha1::BlockSize> block{};
        // HMAC needs a key of exactly one hash block: a longer one is replaced by its digest, and
        // the zeroed array pads a shorter one.
        if (key.size() > Sha1::BlockSize) {
            const Sha1::Digest shortKey = Sha1::Of(key);
            std::copy(shortKey.begin(), shortKey.end(), block.begin());
        } else {
            std::copy(key.begin(), key.end(), block.begin());
        }
        std::array<uint8_t, Sha1::BlockSize> pad;
        for (size_t i = 0; i < pad.size(); ++i) pad[i] = block[i] ^ 0x36;
        inner_.Update(pad);
        for (size_t i = 0; i < pad.size(); ++i) pad[i] = block[i] ^ 0x5c;
        outer_.Update(pad);
    }
    // Hashes a then b, as if joined, under the inner pad, and that digest under the outer pad.
    // Working on copies leaves the primed states ready for the next call, which saves hashing both
    // pads again in every round.
    Sha1::Digest Of(std::span<const uint8_t> a, std::span<const uint8_t> b = {}) const {
        Sha1 in = inner_;
        in.Update(a);
        in.Update(b);
        const Sha1::Digest inner = in.Final();
        Sha1 out = outer_;
        out.Update(inner);
        return out.Final();
    }

private:
    Sha1 inner_, outer_;
};

}  // namespace

std::optional<std::vector<uint8_t>> Pbkdf2::HmacSha1Own(std::string_view password,
                                                        std::span<const uint8_t> salt, int iterations,
                                                        size_t length) {
    if (Refused(password, salt, iterations, length)) return std::nullopt;
    const Hmac mac({reinterpret_cast<const uint8_t*>(password.data()), password.size()});
    std::vector<uint8_t> out;
    out.reserve(length);
    // Each pass yields one 20-byte digest, so 32 bytes take two passes: 20 bytes, then 12 of the
    // second. The standard numbers blocks from 1 and appends the number to the salt, high byte
    // first; another start or byte order gives a different key.
    for (uint32_t blockIndex = 1; out.size() < length; ++blockIndex) {
        const uint8_t counter[4] = {static_cast<uint8_t>(blockIndex >> 24),
                                    static_cast<uint8_t>(blockIndex >> 16),
                                    static_cast<uint8_t>(blockIndex >> 8), static_cast<uint8_t>(blockIndex)};
        Sha1::Digest u = mac.Of(salt, counter);
        Sha1::Digest t = u;
        // Starts at 1 because the first u already counts as one iteration; with iterations == 1
        // the loop does not run.
        for (int i = 1; i < iterations; ++i) {
            u = mac.Of(u);
            for (size_t k = 0; k < t.size(); ++k) t[k] ^= u[k];
        }
        const size_t take = std::min(t.size(), length - out.size());
        out.insert(out.end(), t.begin(), t.begin() + static_cast<std::ptrdiff_t>(take));
    }
    return out;
}

std::optional<std::vector<uint8_t>> Pbkdf2::HmacSha1(std::string_view password, std::span<const uint8_t> salt,
                                                     int iterations, size_t length) {
#ifdef VEX_HAS_OPENSSL
    if (Refused(password, salt, iterations, length)) return std::nullopt;
    std::vector<uint8_t> out(length);
    // OpenSSL wants a non-null pointer even for an empty salt or pass phrase.
    static const uint8_t empty = 0;
    const char* pass = password.empty() ? reinterpret_cast<const char*>(&empty) : password.data();
    const uint8_t* saltData = salt.empty() ? &empty : salt.data();
    // OpenSSL returns 1 on success, so another result becomes nullopt and the buffer is dropped.
    if (PKCS5_PBKDF2_HMAC_SHA1(pass, static_cast<int>(password.size()), saltData,
                               static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                               out.data()) != 1)
        return std::nullopt;
    return out;
#else
    return HmacSha1Own(password, salt, iterations, length);
#endif
}

}  // namespace Vexlore
