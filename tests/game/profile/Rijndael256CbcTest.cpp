#include <gtest/gtest.h>

#include <cstring>

#include "game/profile/crypto/Rijndael256Cbc.h"

namespace Vexlore {
namespace {

Rijndael256::Key TestKey() {
    Rijndael256::Key key{};
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(0xa0 + i);
    return key;
}

Rijndael256::Block TestIv() {
    Rijndael256::Block iv{};
    for (size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<uint8_t>(3 * i + 1);
    return iv;
}

std::vector<uint8_t> Pattern(size_t size) {
    std::vector<uint8_t> v(size);
    for (size_t i = 0; i < size; ++i) v[i] = static_cast<uint8_t>(i * 31 + 5);
    return v;
}

TEST(Rijndael256Cbc, RoundTripsAnyLengthWithPadToWholeBlocks) {
    for (size_t size : {0u, 1u, 15u, 31u, 32u, 33u, 63u, 64u, 65u, 1000u}) {
        SCOPED_TRACE(size);
        const auto plain = Pattern(size);
        const auto cipher = Rijndael256Cbc::Encrypt(TestKey(), TestIv(), plain);
        // Always at least one byte of pad: whole blocks gain a full block.
        EXPECT_EQ(cipher.size(), (size / 32 + 1) * 32);
        auto back = Rijndael256Cbc::Decrypt(TestKey(), TestIv(), cipher);
        ASSERT_TRUE(back.Ok()) << back.Message();
        EXPECT_EQ(back.Value(), plain);
    }
}

TEST(Rijndael256Cbc, ChainsBlocksThroughTheVector) {
    // Two equal plain blocks must not give equal cipher blocks, and the first block is
    // E(P xor IV).
    std::vector<uint8_t> plain(64, 0x42);
    const auto cipher = Rijndael256Cbc::Encrypt(TestKey(), TestIv(), plain);
    EXPECT_NE(std::memcmp(cipher.data(), cipher.data() + 32, 32), 0);

    Rijndael256::Block first{};
    for (size_t i = 0; i < 32; ++i) first[i] = static_cast<uint8_t>(0x42 ^ TestIv()[i]);
    Rijndael256(TestKey()).EncryptBlock(first, first);
    EXPECT_EQ(std::memcmp(cipher.data(), first.data(), 32), 0);

    auto otherIv = TestIv();
    otherIv[0] ^= 1;
    EXPECT_NE(Rijndael256Cbc::Encrypt(TestKey(), otherIv, plain), cipher);
}

// One cipher block whose plain text ends in the given bytes.
std::vector<uint8_t> BlockEndingIn(std::vector<uint8_t> tail) {
    Rijndael256::Block plain{};
    plain.fill(0x55);
    std::memcpy(plain.data() + 32 - tail.size(), tail.data(), tail.size());
    Rijndael256::Block x{};
    for (size_t i = 0; i < 32; ++i) x[i] = static_cast<uint8_t>(plain[i] ^ TestIv()[i]);
    Rijndael256(TestKey()).EncryptBlock(x, x);
    return {x.begin(), x.end()};
}

TEST(Rijndael256Cbc, RejectsBadPadding) {
    struct Case {
        const char* name;
        std::vector<uint8_t> tail;
    };
    const std::vector<Case> bad = {
        {"zero pad", {0x00}},
        {"pad longer than a block", {33}},
        {"pad of 255", {0xff}},
        {"pad bytes disagree", {0x01, 0x02}},
        {"one stray byte inside a long pad", {0x07, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        auto r = Rijndael256Cbc::Decrypt(TestKey(), TestIv(), BlockEndingIn(c.tail));
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.Error(), SaveError::BadPadding);
    }

    // The edges that are valid: one byte of pad, and a whole block of pad.
    auto one = Rijndael256Cbc::Decrypt(TestKey(), TestIv(), BlockEndingIn({0x01}));
    ASSERT_TRUE(one.Ok());
    EXPECT_EQ(one.Value().size(), 31u);
    auto whole = Rijndael256Cbc::Decrypt(TestKey(), TestIv(), BlockEndingIn(std::vector<uint8_t>(32, 32)));
    ASSERT_TRUE(whole.Ok());
    EXPECT_TRUE(whole.Value().empty());
}

TEST(Rijndael256Cbc, WrongKeyOrDamageIsAnErrorNotGarbage) {
    const auto plain = Pattern(100);
    auto cipher = Rijndael256Cbc::Encrypt(TestKey(), TestIv(), plain);
    auto wrongKey = TestKey();
    wrongKey[5] ^= 0x10;
    // A wrong key gives a valid-looking pad about once in 256 tries; this key and text do not.
    EXPECT_EQ(Rijndael256Cbc::Decrypt(wrongKey, TestIv(), cipher).Error(), SaveError::BadPadding);

    // A bit flipped in the second-to-last block flips the same bit of the last plain block, here
    // one of its 28 pad bytes.
    cipher[cipher.size() - 40] ^= 0x01;
    EXPECT_EQ(Rijndael256Cbc::Decrypt(TestKey(), TestIv(), cipher).Error(), SaveError::BadPadding);
}

TEST(Rijndael256Cbc, RejectsCipherTextThatIsNotWholeBlocks) {
    const auto cipher = Rijndael256Cbc::Encrypt(TestKey(), TestIv(), Pattern(40));
    for (size_t size : {0u, 1u, 31u, 33u, 63u}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> cut(cipher.begin(), cipher.begin() + static_cast<long>(size));
        EXPECT_EQ(Rijndael256Cbc::Decrypt(TestKey(), TestIv(), cut).Error(), SaveError::Truncated);
    }
}

}  // namespace
}  // namespace Vexlore
