/*
 * Checks PBKDF2 and the two hashes against fixed expected digests and against the linked library.
 * The parameterised cases run one body per implementation through a function pointer, so a mistake
 * in one shows up under its own name. A separate sweep compares the two implementations directly
 * on inputs without a fixed answer. The hash tests then vary the message length and the way the
 * message is fed in.
 */
#include <gtest/gtest.h>
#include <openssl/sha.h>

#include "game/profile/crypto/Pbkdf2.h"
#include "game/profile/crypto/Sha1.h"
#include "game/profile/crypto/Sha256.h"
#include "tests/game/profile/SaveTestData.h"

namespace Vexlore {
namespace {

// The span borrows the string's storage, so the string must outlive it. A temporary, as in
// Bytes(text.substr(at, step)), lives until the end of the full expression that contains the call.
std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Every case runs on the linked library's PBKDF2 and on our own (the browser build's).
using Derive = std::optional<std::vector<uint8_t>> (*)(std::string_view, std::span<const uint8_t>, int,
                                                       size_t);
class Pbkdf2Both : public ::testing::TestWithParam<Derive> {};
INSTANTIATE_TEST_SUITE_P(Implementations, Pbkdf2Both,
                         ::testing::Values(&Pbkdf2::HmacSha1, &Pbkdf2::HmacSha1Own), [](const auto& derive) {
                             // The index follows the order of the entries in Values: 0 is HmacSha1
                             // and 1 is HmacSha1Own. Reordering them there means changing the
                             // names here.
                             return derive.index == 0 ? std::string("Linked") : std::string("Own");
                         });

// RFC 6070 (PBKDF2-HMAC-SHA1). The 16777216-round vector is left out: it only repeats the loop.
TEST_P(Pbkdf2Both, MatchesRfc6070Vectors) {
    struct Case {
        std::string password, salt;
        int iterations;
        size_t length;
        std::string expected;
    };
    // The last case gives explicit lengths because its password and salt contain a zero byte;
    // built from a bare literal, the password would stop at "pass". The 25-byte case takes 20
    // bytes from one SHA-1 block and 5 from the next.
    const std::vector<Case> cases = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        auto key = GetParam()(c.password, Bytes(c.salt), c.iterations, c.length);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(Testing::ToHex(key->data(), key->size()), c.expected);
    }
}

TEST_P(Pbkdf2Both, LongerOutputExtendsTheShorterOne) {
    // The save key is 32 bytes: the first 20 are block one, the rest start block two.
    auto short20 = GetParam()("Rovu5816", Bytes("0123456789abcdef0123456789abcdef"), 1000, 20);
    auto long32 = GetParam()("Rovu5816", Bytes("0123456789abcdef0123456789abcdef"), 1000, 32);
    ASSERT_TRUE(short20 && long32);
    // The three-iterator std::equal below reads 20 bytes from long32 without knowing where it
    // ends, so the size is asserted first.
    ASSERT_EQ(long32->size(), 32u);
    EXPECT_TRUE(std::equal(short20->begin(), short20->end(), long32->begin()));
}

// A refusal is an empty optional. An empty password with an empty salt is still valid input and
// must give a key.
TEST_P(Pbkdf2Both, RefusesZeroRoundsOrLength) {
    EXPECT_FALSE(GetParam()("p", Bytes("s"), 0, 32).has_value());
    EXPECT_FALSE(GetParam()("p", Bytes("s"), 1, 0).has_value());
    EXPECT_TRUE(GetParam()("", {}, 1, 32).has_value());
}

TEST(Pbkdf2, OwnAgreesWithTheLinkedLibrary) {
    // Pass phrases past the 64-byte HMAC block are hashed first; salts across block edges.
    const std::string longPass(100, 'k');
    for (const std::string& pass : {std::string("Rovu5816"), std::string(64, 'x'), longPass}) {
        // SHA-1 padding takes at least 9 bytes, so 55 and 119 are the longest messages that fill
        // one and two 64-byte blocks. PBKDF2 also appends a 4-byte block number to the salt, which
        // moves these lengths past the edge.
        for (size_t saltSize : {0u, 32u, 55u, 56u, 64u, 119u}) {
            std::string salt(saltSize, '\0');
            for (size_t i = 0; i < saltSize; ++i) salt[i] = static_cast<char>(i * 37 + 11);
            SCOPED_TRACE(pass.size());
            SCOPED_TRACE(saltSize);
            EXPECT_EQ(Pbkdf2::HmacSha1Own(pass, Bytes(salt), 3, 32),
                      Pbkdf2::HmacSha1(pass, Bytes(salt), 3, 32));
        }
    }
}

TEST(Sha1, MatchesPublishedDigests) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& [text, expected] : cases) {
        const Sha1::Digest d = Sha1::Of(Bytes(text));
        EXPECT_EQ(Testing::ToHex(d.data(), d.size()), expected) << text.size() << " bytes";
    }
    // Fed in uneven pieces, the same digest.
    const std::string text(1000, 'q');
    Sha1 pieces;
    // The position advances by the old step before the step grows: pieces of 1, 3, 7, 15 and so on
    // start at 0, 1, 4, 11. The ninth starts at 502, where substr cuts it to the 498 bytes left.
    for (size_t at = 0, step = 1; at < text.size(); at += step, step = step * 2 + 1)
        pieces.Update(Bytes(text.substr(at, step)));
    EXPECT_EQ(pieces.Final(), Sha1::Of(Bytes(text)));
}

TEST(Sha256, MatchesPublishedDigestsAndTheLinkedLibrary) {
    // The third text is 56 bytes long, the shortest length whose padding no longer fits in the
    // same 64-byte block.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& [text, expected] : cases) {
        const Sha256::Digest d = Sha256::Of(Bytes(text));
        EXPECT_EQ(Testing::ToHex(d.data(), d.size()), expected) << text;
    }
    // Every length across the padding's edges, against OpenSSL's.
    for (size_t n = 0; n < 200; ++n) {
        std::string text(n, '\0');
        // The content depends on n as well as on i, so a text is not just the previous one with a
        // byte added.
        for (size_t i = 0; i < n; ++i) text[i] = static_cast<char>(i * 13 + n);
        unsigned char theirs[SHA256_DIGEST_LENGTH];
        SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), theirs);
        const Sha256::Digest ours = Sha256::Of(Bytes(text));
        EXPECT_TRUE(std::equal(ours.begin(), ours.end(), theirs)) << n << " bytes";
    }
}

}  // namespace
}  // namespace Vexlore
