#include <gtest/gtest.h>

#include "game/profile/crypto/Pbkdf2.h"
#include "tests/game/profile/SaveTestData.h"

namespace Vexlore {
namespace {

std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// RFC 6070 (PBKDF2-HMAC-SHA1). The 16777216-round vector is left out: it only repeats the loop.
TEST(Pbkdf2, MatchesRfc6070Vectors) {
    struct Case {
        std::string password, salt;
        int iterations;
        size_t length;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        auto key = Pbkdf2::HmacSha1(c.password, Bytes(c.salt), c.iterations, c.length);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(Testing::ToHex(key->data(), key->size()), c.expected);
    }
}

TEST(Pbkdf2, LongerOutputExtendsTheShorterOne) {
    // The save key is 32 bytes: the first 20 are block one, the rest start block two.
    auto short20 = Pbkdf2::HmacSha1("Rovu5816", Bytes("0123456789abcdef0123456789abcdef"), 1000, 20);
    auto long32 = Pbkdf2::HmacSha1("Rovu5816", Bytes("0123456789abcdef0123456789abcdef"), 1000, 32);
    ASSERT_TRUE(short20 && long32);
    ASSERT_EQ(long32->size(), 32u);
    EXPECT_TRUE(std::equal(short20->begin(), short20->end(), long32->begin()));
}

TEST(Pbkdf2, RefusesZeroRoundsOrLength) {
    EXPECT_FALSE(Pbkdf2::HmacSha1("p", Bytes("s"), 0, 32).has_value());
    EXPECT_FALSE(Pbkdf2::HmacSha1("p", Bytes("s"), 1, 0).has_value());
    EXPECT_TRUE(Pbkdf2::HmacSha1("", {}, 1, 32).has_value());
}

}  // namespace
}  // namespace Vexlore
