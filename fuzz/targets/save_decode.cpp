// The save decoder, bytes → profile. Most inputs are taken as the file's text as it stands; one in
// four is first enciphered with a fixed salt and vector, so the record reader behind the cipher sees
// arbitrary plain text too (a fuzzer alone almost never finds a valid padding).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "game/profile/crypto/SaveCipher.h"
#include "game/profile/record/SaveRecordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vexlore;
    Fuzz::QuietLog();
    if (size > 1 && data[0] % 4 == 0) {
        const SaveCipher::Bytes32 salt{1, 2, 3}, iv{4, 5, 6};
        const auto plain = Fuzz::AsText(data + 1, size - 1);
        auto file = SaveCipher::Encrypt(plain, SaveCipher::DefaultPassphrase, salt, iv);
        if (!file) Fuzz::Finding("cannot encipher: " + file.Message());
        auto back = SaveCipher::Decrypt(file.Value(), SaveCipher::DefaultPassphrase);
        if (back.Ok() && back.Value() != plain) Fuzz::Finding("decipher does not give the plain text back");
        (void)SaveRecordFile::Decode(file.Value(), SaveCipher::DefaultPassphrase);
        return 0;
    }
    (void)SaveRecordFile::Decode(Fuzz::AsText(data, size), SaveCipher::DefaultPassphrase);
    return 0;
}
