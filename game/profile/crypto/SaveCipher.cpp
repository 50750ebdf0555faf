/*
 * Turns text into a self-contained Base64 record and back. Encrypt obtains a key for the pass
 * phrase and salt, enciphers the text and packs salt, vector and cipher text in that order;
 * Decrypt reads salt and vector back from those fixed positions, so only the pass phrase has to be
 * supplied. Both take keys from one process-wide KeyCache, whose mutex guards its entries, session
 * salts and counter. Failures inside the two working methods, exceptions included, come back as a
 * SaveResult.
 */
#include "game/profile/crypto/SaveCipher.h"

#if __has_include(<openssl/rand.h>)
#include <openssl/rand.h>
#define VEX_HAS_OPENSSL 1
#else
#include <unistd.h>  // getentropy: the browser's crypto.getRandomValues under emscripten
#endif

#include <algorithm>
#include <cstring>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "game/profile/crypto/Base64.h"
#include "game/profile/crypto/Pbkdf2.h"
#include "game/profile/crypto/Rijndael256Cbc.h"

namespace Vexlore {
namespace {

using Result = SaveResult<std::string>;

// A view, not a copy: the text must outlive the span.
std::span<const uint8_t> Bytes(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Keysize equals the size of Key, so the copy fills it exactly. The temporary vector is zeroed
// before its memory is released.
bool DeriveKey(std::string_view passphrase, std::span<const uint8_t> salt, Rijndael256::Key& key) {
    auto derived = Pbkdf2::HmacSha1(passphrase, salt, SaveCipher::DerivationIterations, SaveCipher::Keysize);
    if (!derived) return false;
    std::copy(derived->begin(), derived->end(), key.begin());
    std::fill(derived->begin(), derived->end(), uint8_t{0});
    return true;
}

// The key derivation is most of the cost of a save, and a session writes every file with one salt,
// so the keys of the last few (pass phrase, salt) pairs are kept. Shared by the game's thread and
// the save writer.
class KeyCache {
public:
    bool KeyFor(std::string_view passphrase, std::span<const uint8_t> salt, Rijndael256::Key& key) {
        {
            // The lock covers only the search. Derivation runs unlocked, so a slow miss does not
            // hold up another thread's hit. Two threads missing the same pair may both derive it;
            // the results are equal, so a duplicate entry only takes up room.
            std::lock_guard<std::mutex> lock(mutex_);
            for (const Entry& e : entries_)
                if (e.passphrase == passphrase && std::equal(salt.begin(), salt.end(), e.salt.begin())) {
                    key = e.key;
                    return true;
                }
        }
        if (!DeriveKey(passphrase, salt, key)) return false;
        std::lock_guard<std::mutex> lock(mutex_);
        ++derivations_;
        Entry e{std::string(passphrase), {}, key};
        std::copy(salt.begin(), salt.end(), e.salt.begin());
        entries_.push_front(std::move(e));
        // Drops the entry added longest ago; a hit does not move an entry forward. A dropped pair
        // is simply derived again when next asked for.
        if (entries_.size() > MaxEntries) entries_.pop_back();
        return true;
    }

    // This session's salt for a pass phrase, drawn once.
    bool SessionSalt(std::string_view passphrase, SaveCipher::Bytes32& salt) {
        // Held across the draw, so two threads asking first for the same pass phrase get the same
        // salt.
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = sessionSalts_.find(std::string(passphrase));
        if (it == sessionSalts_.end()) {
            SaveCipher::Bytes32 fresh;
            // Nothing is stored on failure, so the next call draws again.
            if (!SaveCipher::Generate256BitsOfRandomEntropy(fresh)) return false;
            it = sessionSalts_.emplace(std::string(passphrase), fresh).first;
        }
        salt = it->second;
        return true;
    }

    long Derivations() {
        std::lock_guard<std::mutex> lock(mutex_);
        return derivations_;
    }

private:
    struct Entry {
        std::string passphrase;
        SaveCipher::Bytes32 salt;
        Rijndael256::Key key;
    };
    static constexpr size_t MaxEntries = 8;
    std::mutex mutex_;
    std::deque<Entry> entries_;
    // Kept apart from entries_, so a key pushed out of the cache does not change the pass phrase's
    // salt.
    std::map<std::string, SaveCipher::Bytes32> sessionSalts_;
    long derivations_ = 0;
};

KeyCache& Keys() {
    // Built on first use; the language guarantees that only one thread constructs it.
    static KeyCache cache;
    return cache;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<uint8_t>(s[i]);
        size_t len;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            // The lead byte gives the length and the top bits of the code point; each following
            // byte adds six more. 0xC3 0xA9 starts at 3 and becomes (3 << 6) | 0x29 = 0xE9.
            len = 2, cp = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            len = 3, cp = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            len = 4, cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        if (i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            const auto d = static_cast<uint8_t>(s[i + k]);
            if ((d & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3f);
        }
        // Smallest code point that needs each length, indexed by length. 0xC0 0x80 decodes to 0,
        // below 0x80, and is refused as overlong.
        static constexpr uint32_t MinForLength[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < MinForLength[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        i += len;
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    // Spelled out rather than using isspace, which depends on the locale and is undefined for
    // negative char values. Text of nothing but whitespace becomes empty, which Decrypt then
    // reports as Truncated.
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

long SaveCipher::KeyDerivations() {
    return Keys().Derivations();
}

bool SaveCipher::Generate256BitsOfRandomEntropy(Bytes32& out) {
#ifdef VEX_HAS_OPENSSL
    // RAND_bytes reports failure as 0 or -1, so the result is compared with 1; taken as a bool, -1
    // would pass for success.
    return RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
#else
    return getentropy(out.data(), out.size()) == 0;
#endif
}

SaveResult<std::string> SaveCipher::Encrypt(std::string_view plainText, std::string_view passphrase) {
    Bytes32 salt, iv;
    if (!Keys().SessionSalt(passphrase, salt) || !Generate256BitsOfRandomEntropy(iv))
        return Result::Failure(SaveError::Crypto, "the random source failed");
    return Encrypt(plainText, passphrase, salt, iv);
}

SaveResult<std::string> SaveCipher::Encrypt(std::string_view plainText, std::string_view passphrase,
                                            const Bytes32& salt, const Bytes32& iv) {
    try {
        Rijndael256::Key key;
        if (!Keys().KeyFor(passphrase, salt, key))
            return Result::Failure(SaveError::Crypto, "key derivation failed");
        std::vector<uint8_t> cipher = Rijndael256Cbc::Encrypt(key, iv, Bytes(plainText));
        // KeyCache holds its own copy, so clearing this one does not cost the next call a
        // derivation.
        key.fill(0);

        std::vector<uint8_t> whole;
        whole.reserve(SaltSize + IvSize + cipher.size());
        // Decrypt finds the parts by offset alone: salt at 0, vector at 32, cipher text from 64.
        // Changing the order or a size makes existing files unreadable.
        whole.insert(whole.end(), salt.begin(), salt.end());
        whole.insert(whole.end(), iv.begin(), iv.end());
        whole.insert(whole.end(), cipher.begin(), cipher.end());
        return Result::Success(Base64::Encode(whole));
    } catch (const std::exception& e) {  // allocation failure on an absurd input
        return Result::Failure(SaveError::Io, e.what());
    }
}

SaveResult<std::string> SaveCipher::Decrypt(std::string_view cipherText, std::string_view passphrase) {
    try {
        auto whole = Base64::Decode(Trim(cipherText));
        if (!whole) return Result::Failure(SaveError::BadBase64, "not Base64 text");
        // The minimum is 32 + 32 + 32 = 96 bytes, since even an empty text is padded to one block.
        // This also keeps the fixed offsets below within the data; whether the rest is whole
        // blocks is left to Rijndael256Cbc::Decrypt.
        if (whole->size() < SaltSize + IvSize + Rijndael256::BlockSize)
            return Result::Failure(
                SaveError::Truncated,
                "only " + std::to_string(whole->size()) + " bytes: too short for salt, vector and a block");

        std::span<const uint8_t> all(*whole);
        Bytes32 iv;
        std::memcpy(iv.data(), all.data() + SaltSize, IvSize);
        Rijndael256::Key key;
        // Uses the salt stored in the file, not this session's, so files from earlier sessions
        // open too.
        if (!Keys().KeyFor(passphrase, all.subspan(0, SaltSize), key))
            return Result::Failure(SaveError::Crypto, "key derivation failed");
        auto plain = Rijndael256Cbc::Decrypt(key, iv, all.subspan(SaltSize + IvSize));
        key.fill(0);
        // The error is rebuilt because plain holds bytes while this method returns a string; code
        // and message pass through unchanged.
        if (!plain) return Result::Failure(plain.Error(), plain.Message());

        std::string text(plain.Value().begin(), plain.Value().end());
        // A wrong key can leave a valid pad by chance, for instance a last byte of 1, so the text
        // gets this second check.
        if (!IsUtf8(text))
            return Result::Failure(SaveError::NotUtf8, "deciphered text is not UTF-8 (wrong pass phrase?)");
        return Result::Success(std::move(text));
    } catch (const std::exception& e) {
        return Result::Failure(SaveError::Io, e.what());
    }
}

}  // namespace Vexlore
