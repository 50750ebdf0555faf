/*
 * Pins the save text from both sides: the reference files must decrypt to their JSON, and the JSON
 * with the fixed salt and vector must encrypt to the same files. Other tests decode the Base64 to
 * look at the layout, or damage the text and expect an error. Encrypt without a given salt and
 * vector keeps state between calls, since the salt and derived key of a pass phrase are used
 * again, so the order of calls matters where derivations are counted.
 */
#include <gtest/gtest.h>

#include "game/profile/crypto/Base64.h"
#include "game/profile/crypto/SaveCipher.h"
#include "tests/game/profile/SaveTestData.h"

namespace Vexlore {
namespace {

using Testing::ReadSaveData;

const char* const Profiles[] = {"profile_new", "profile_midgame"};

TEST(SaveCipher, DecryptsTheReferenceFilesByteForByte) {
    for (const char* name : Profiles) {
        SCOPED_TRACE(name);
        auto json =
            SaveCipher::Decrypt(ReadSaveData(std::string(name) + ".save.dat"), SaveCipher::DefaultPassphrase);
        ASSERT_TRUE(json.Ok()) << json.Message();
        EXPECT_EQ(json.Value(), ReadSaveData(std::string(name) + ".json"));
    }
}

TEST(SaveCipher, EnciphersTheReferenceRecordsToTheFilesByteForByte) {
    for (const char* name : Profiles) {
        SCOPED_TRACE(name);
        auto text =
            SaveCipher::Encrypt(ReadSaveData(std::string(name) + ".json"), SaveCipher::DefaultPassphrase,
                                Testing::TestSalt(), Testing::TestIv());
        ASSERT_TRUE(text.Ok()) << text.Message();
        EXPECT_EQ(text.Value(), ReadSaveData(std::string(name) + ".save.dat"));
    }
}

TEST(SaveCipher, EverySaveHasAFreshVectorUnderTheSessionsSaltAndOneKeyDerivation) {
    const std::string json = ReadSaveData("profile_midgame.json");
    auto first = SaveCipher::Encrypt(json, "Abcd1234");
    // Read after the first Encrypt, which may have had to derive the key. From here on the count
    // must stand still.
    const long derivations = SaveCipher::KeyDerivations();
    auto second = SaveCipher::Encrypt(json, "Abcd1234");
    ASSERT_TRUE(first.Ok() && second.Ok());
    EXPECT_NE(first.Value(), second.Value());

    auto a = *Base64::Decode(first.Value());
    auto b = *Base64::Decode(second.Value());
    ASSERT_EQ(a.size(), b.size());
    // Bytes 0 to 31 of the decoded text are the salt and bytes 32 to 63 the vector.
    EXPECT_TRUE(std::equal(a.begin(), a.begin() + 32, b.begin())) << "one salt for the session";
    EXPECT_FALSE(std::equal(a.begin() + 32, a.begin() + 64, b.begin() + 32)) << "same vector";

    for (const auto* text : {&first, &second}) {
        // The text carries the session's salt, so Decrypt can use the key already derived, and the
        // count must not move.
        auto back = SaveCipher::Decrypt(text->Value(), "Abcd1234");
        ASSERT_TRUE(back.Ok()) << back.Message();
        EXPECT_EQ(SaveCipher::KeyDerivations(), derivations) << "the session's key is derived once";
        EXPECT_EQ(back.Value(), json);
    }
    auto other = *Base64::Decode(SaveCipher::Encrypt(json, "Wxyz9876").Value());
    EXPECT_FALSE(std::equal(a.begin(), a.begin() + 32, other.begin())) << "another pass phrase, another salt";
}

TEST(SaveCipher, ALayoutOfSaltVectorAndWholeBlocks) {
    auto text = SaveCipher::Encrypt("{}", "Rovu5816");
    ASSERT_TRUE(text.Ok());
    // The Base64 is one unbroken line: 96 bytes become 128 characters with no line ends between
    // them.
    EXPECT_EQ(text.Value().find_first_of("\r\n "), std::string::npos);
    auto bytes = Base64::Decode(text.Value());
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 32u + 32u + 32u);  // two bytes of text pad to one block
}

TEST(SaveCipher, AFileReadsOnlyWithItsOwnPassPhrase) {
    const std::string file = ReadSaveData("profile_new.save.dat");
    for (const char* wrong : {"Rovu5817", "rovu5816", "", "Rovu58160"}) {
        SCOPED_TRACE(wrong);
        auto r = SaveCipher::Decrypt(file, wrong);
        EXPECT_FALSE(r.Ok());
        // A wrong key gives scrambled bytes. They nearly always fail the padding check, but some
        // end in valid padding by chance and are then caught as bad UTF-8, so both errors count.
        EXPECT_TRUE(r.Error() == SaveError::BadPadding || r.Error() == SaveError::NotUtf8) << r.Message();
        EXPECT_FALSE(r.Message().empty());
    }
}

TEST(SaveCipher, DamagedFilesAreErrors) {
    const std::string file = ReadSaveData("profile_midgame.save.dat");
    struct Case {
        std::string name, text;
        SaveError error;
    };
    const std::vector<uint8_t> bytes = *Base64::Decode(file);
    // Cuts the decoded bytes and encodes them again, so the Base64 stays valid and the error must
    // come from a later check.
    auto firstBytes = [&](size_t n) { return Base64::Encode(std::span<const uint8_t>(bytes.data(), n)); };
    std::string flipped = file;
    // 'A' becomes 'B' and another character becomes 'A', so the text always changes but stays
    // within the Base64 alphabet.
    flipped[flipped.size() - 50] = flipped[flipped.size() - 50] == 'A' ? 'B' : 'A';
    // The cuts are chosen by size: 44 characters are 11 groups, or 33 bytes, one more than the
    // salt. Dropping 3 characters leaves a broken group of one. Dropping 20 removes five whole
    // groups, at most 15 bytes, so the Base64 is valid but the last 32-byte block is not whole.
    const std::vector<Case> cases = {
        {"empty", "", SaveError::Truncated},
        {"salt and a byte", file.substr(0, 44), SaveError::Truncated},
        {"salt and vector only", firstBytes(64), SaveError::Truncated},
        {"cut inside a Base64 group", file.substr(0, file.size() - 3), SaveError::BadBase64},
        {"cut at a group, inside a block", file.substr(0, file.size() - 20), SaveError::Truncated},
        {"last block cut off", firstBytes(bytes.size() - 32), SaveError::BadPadding},
        {"garbage", "this is not a save file at all!!", SaveError::BadBase64},
        {"binary", std::string("\x00\xff\x10\x80", 4), SaveError::BadBase64},
        {"one bit of the last block changed", flipped, SaveError::BadPadding},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = SaveCipher::Decrypt(c.text, SaveCipher::DefaultPassphrase);
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.Error(), c.error) << r.Message();
    }
}

// A length check alone is not enough here: 128 characters decode to 96 bytes, which is exactly
// salt, vector and one block, so a prefix of that length has to be refused for its contents.
TEST(SaveCipher, EveryShorterPrefixOfAFileIsRejected) {
    const std::string file = ReadSaveData("profile_new.save.dat");
    for (size_t size = 0; size < file.size(); ++size) {
        auto r = SaveCipher::Decrypt(std::string_view(file).substr(0, size), SaveCipher::DefaultPassphrase);
        ASSERT_FALSE(r.Ok()) << size;
    }
}

TEST(SaveCipher, IgnoresWhitespaceAroundTheText) {
    const std::string file = ReadSaveData("profile_new.save.dat");
    auto r = SaveCipher::Decrypt(file + "\r\n", SaveCipher::DefaultPassphrase);
    ASSERT_TRUE(r.Ok()) << r.Message();
    EXPECT_EQ(r.Value(), ReadSaveData("profile_new.json"));
    // Inside the text it is still damage.
    std::string broken = file;
    // Position 100 is inside the text, because even the shortest save has 128 characters.
    broken.insert(100, "\n");
    EXPECT_FALSE(SaveCipher::Decrypt(broken, SaveCipher::DefaultPassphrase).Ok());
}

TEST(SaveCipher, PlainTextThatIsNotUtf8IsRejected) {
    // In order: a byte UTF-8 never uses, a two-byte sequence cut short, an overlong form of '/',
    // the surrogate U+D800, and U+110000, one past the last code point.
    const std::vector<std::string> bad = {"\xff", "ab\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
    for (const auto& plain : bad) {
        // Encrypt takes these bytes without complaint; the check is made when the text is
        // decrypted.
        auto text = SaveCipher::Encrypt(plain, "Rovu5816");
        ASSERT_TRUE(text.Ok());
        EXPECT_EQ(SaveCipher::Decrypt(text.Value(), "Rovu5816").Error(), SaveError::NotUtf8)
            << Testing::ToHex(reinterpret_cast<const uint8_t*>(plain.data()), plain.size());
    }
    // Holds characters of two, three and four bytes beside plain ASCII, so each valid sequence
    // length passes through.
    const std::string good = "{\"cardName\":\"\xc3\xa9p\xc3\xa9\xe2\x82\xac\xf0\x9f\x97\xa1\"}";
    auto text = SaveCipher::Encrypt(good, "Rovu5816");
    EXPECT_EQ(SaveCipher::Decrypt(text.Value(), "Rovu5816").Value(), good);
}

}  // namespace
}  // namespace Vexlore
