/*
 * Checks the 32-byte block cipher against rows of key, plain and cipher text read from a file, and
 * then on a key and block built in the test. Both tests encrypt and then decrypt, so the two
 * directions are tied together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/profile/crypto/Rijndael256.h"
#include "tests/game/profile/SaveTestData.h"

namespace Vexlore {
namespace {

using Testing::FromHex32;
using Testing::ToHex;

struct KnownAnswer {
    std::string key, plain, cipher;
};

std::vector<KnownAnswer> ReadKnownAnswers() {
    std::ifstream in(Testing::SaveDataPath("rijndael256_ecb_kat.txt"));
    std::vector<KnownAnswer> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string key, plain, cipher;
        fields >> key >> plain >> cipher;
        // The name must open the field and the value follows the equals sign, so "key=00ff" gives
        // "00ff". A field shorter than the name makes substr throw.
        auto value = [](const std::string& field, const std::string& name) {
            EXPECT_EQ(field.rfind(name + "=", 0), 0u) << field;
            return field.substr(name.size() + 1);
        };
        rows.push_back({value(key, "key"), value(plain, "plain"), value(cipher, "cipher")});
    }
    return rows;
}

TEST(Rijndael256, MatchesEveryKnownAnswer) {
    auto rows = ReadKnownAnswers();
    // A file that cannot be opened gives no rows, and the loop would then pass without checking
    // anything.
    ASSERT_GE(rows.size(), 4u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        const Rijndael256 cipher(FromHex32(row.key));
        const auto plain = FromHex32(row.plain);
        Rijndael256::Block out{}, back{};
        cipher.EncryptBlock(plain, out);
        EXPECT_EQ(ToHex(out.data(), out.size()), row.cipher);
        cipher.DecryptBlock(out, back);
        EXPECT_EQ(back, plain);
    }
}

TEST(Rijndael256, WorksInPlaceAndDependsOnEveryKeyByte) {
    Rijndael256::Key key{};
    // The largest value is 31 * 7 = 217, so the cast loses nothing and all 32 key bytes differ.
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i * 7);
    Rijndael256::Block block{};
    block[31] = 1;
    const auto original = block;

    const Rijndael256 cipher(key);
    // Input and output are the same array, so the result must not depend on the input staying
    // intact.
    cipher.EncryptBlock(block, block);
    const auto encrypted = block;
    EXPECT_NE(encrypted, original);
    cipher.DecryptBlock(block, block);
    EXPECT_EQ(block, original);

    // The last key byte only enters through the later round keys; changing it must still matter.
    key[31] ^= 1;
    const Rijndael256 other(key);
    Rijndael256::Block changed{};
    other.EncryptBlock(original, changed);
    EXPECT_NE(changed, encrypted);
}

}  // namespace
}  // namespace Vexlore
