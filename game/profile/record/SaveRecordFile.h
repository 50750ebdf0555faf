#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "game/profile/crypto/SaveResult.h"
#include "game/profile/record/UserData.h"

namespace Vexlore {

// The profile record as the enciphered text of save.dat, and that text on disk.
class SaveRecordFile {
public:
    // Record → compact JSON → enciphered Base64 text (fresh salt and vector).
    static SaveResult<std::string> Encode(const UserData& data, std::string_view passphrase);
    // Enciphered text → JSON → record; any step's failure comes back as the result.
    static SaveResult<UserData> Decode(std::string_view text, std::string_view passphrase);

    // Whole file as bytes. Io when it is missing, cannot be opened, is not a regular file (a FIFO
    // is refused without a blocking open) or is implausibly large for a save.
    static SaveResult<std::string> ReadText(const std::string& path);
    // Replaces the file through a temporary beside it, unique to this writer, written and flushed
    // to the disk before it is renamed over the file (Engine::SafeFile), so a crash or a full disk
    // mid-write leaves the previous save intact, and two writers never share a temporary.
    static SaveResult<bool> WriteText(const std::string& path, std::string_view text);

    // Test seam: runs (on the thread that writes) after the temporary is on disk and just before it
    // replaces the file; only for the save itself, not for its digest or backup. An
    // error set in `ec` fails the write there, as a refused rename or a crash at that moment would.
    using ReplaceHook =
        std::function<void(const std::string& temp, const std::string& path, std::error_code& ec)>;
    static void SetReplaceHook(ReplaceHook hook);

    static SaveResult<UserData> Read(const std::string& path, std::string_view passphrase);
    static SaveResult<bool> Write(const std::string& path, const UserData& data, std::string_view passphrase);

    static constexpr size_t MaxFileSize = 64u << 20;
};

}  // namespace Vexlore
