#include <gtest/gtest.h>

#include "game/profile/crypto/Base64.h"

namespace Vexlore {
namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(Base64, EncodesAndDecodesRfc4648Vectors) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), text);
        auto back = Base64::Decode(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, Bytes(plain));
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    for (size_t cut : {256u, 255u, 254u}) {
        std::vector<uint8_t> part(all.begin(), all.begin() + static_cast<long>(cut));
        const auto text = Base64::Encode(part);
        EXPECT_NE(text.find('+'), std::string::npos);
        EXPECT_NE(text.find('/'), std::string::npos);
        EXPECT_EQ(Base64::Decode(text), part);
    }
}

TEST(Base64, DecodeIsStrict) {
    const std::vector<std::string> bad = {
        "Zg",          // not a multiple of four
        "Zg=",         // short padding
        "Z===",        // three pad characters
        "====",        // nothing but pad
        "=Zm9",        // pad first
        "Zm=v",        // pad in the middle of a group
        "Zg==Zm9v",    // pad before the end
        "Zm9v====",    // a whole group of pad
        "Zh==",        // non-zero bits under the pad
        "Zm9=",        // non-zero bits under the pad
        "Zm9-",        // URL-safe alphabet
        "Zm9_",        // URL-safe alphabet
        "Zm 9",        // blank
        "Zm9v\n",      // line break
        "Zm\xc3\xa9",  // non-ASCII
        std::string("Zm\0v", 4),
    };
    for (const auto& text : bad) EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}

}  // namespace
}  // namespace Vexlore
