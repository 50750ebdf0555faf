#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Vexlore {

// PBKDF2 with HMAC-SHA1 (RFC 2898). nullopt only when the library refuses (e.g. zero iterations).
class Pbkdf2 {
public:
    // OpenSSL's where it is linked, our own otherwise (the browser build).
    static std::optional<std::vector<uint8_t>> HmacSha1(std::string_view password,
                                                        std::span<const uint8_t> salt, int iterations,
                                                        size_t length);
    // Our own, on Sha1; the same answers as OpenSSL's, including the refusals.
    static std::optional<std::vector<uint8_t>> HmacSha1Own(std::string_view password,
                                                           std::span<const uint8_t> salt, int iterations,
                                                           size_t length);
};

}  // namespace Vexlore
