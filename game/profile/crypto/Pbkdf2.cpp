#include "game/profile/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

namespace Vexlore {

std::optional<std::vector<uint8_t>> Pbkdf2::HmacSha1(std::string_view password, std::span<const uint8_t> salt,
                                                     int iterations, size_t length) {
    if (iterations < 1 || length == 0 || password.size() > INT_MAX || salt.size() > INT_MAX ||
        length > INT_MAX)
        return std::nullopt;
    std::vector<uint8_t> out(length);
    // OpenSSL wants a non-null pointer even for an empty salt or pass phrase.
    static const uint8_t empty = 0;
    const char* pass = password.empty() ? reinterpret_cast<const char*>(&empty) : password.data();
    const uint8_t* saltData = salt.empty() ? &empty : salt.data();
    if (PKCS5_PBKDF2_HMAC_SHA1(pass, static_cast<int>(password.size()), saltData,
                               static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                               out.data()) != 1)
        return std::nullopt;
    return out;
}

}  // namespace Vexlore
