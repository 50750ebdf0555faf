#pragma once
// save.dat and what keeps it safe around it, without touching its format:
//   save.dat          the save as always
//   save.dat.sha256   the SHA-256 of exactly the bytes of save.dat, as "<hex>  save.dat" (sha256sum -c)
//   save.dat.bak      the last good save, written after save.dat was replaced
//   save.dat.bak.sha256
// Each file is replaced atomically, and each digest after the file it covers.
#include <optional>
#include <string>
#include <string_view>

#include "game/profile/crypto/SaveResult.h"
#include "game/profile/record/UserData.h"

namespace Vexlore {

// What one copy on disk is worth.
struct SaveCopy {
    enum class State {
        Missing,         // no file
        Good,            // decodes, and its digest matches
        GoodNoDigest,    // decodes and has no digest (an older build's file, or the save tool's)
        DigestMismatch,  // the bytes are not those the digest was written for: damaged
        Unreadable,      // cannot be read or does not decode
    };
    std::string path;
    State state = State::Missing;
    std::string detail;            // why it is not good, or the note about its digest
    std::optional<UserData> data;  // when Good or GoodNoDigest

    bool Usable() const { return state == State::Good || state == State::GoodNoDigest; }
    // "readable save, digest matches", "damaged: the digest does not match", ...
    std::string Describe() const;
};

// How a write went.
struct SaveWriteOutcome {
    bool saved = false;   // save.dat holds the new bytes
    std::string problem;  // what failed, empty when everything (digest and backup too) was written
};

class SaveFileSet {
public:
    static std::string DigestPathOf(const std::string& file) { return file + ".sha256"; }
    static std::string BackupPathOf(const std::string& save) { return save + ".bak"; }

    // The digest file's line for these bytes under that file's name.
    static std::string DigestLine(std::string_view bytes, const std::string& file);

    // Reads one copy and its digest. A digest file that is not a digest line (empty, cut short) is
    // treated as no digest, so a damaged digest cannot cost a save that still decodes.
    static SaveCopy Check(const std::string& file, std::string_view passphrase);

    // Writes save.dat and its digest, then the backup and its digest, all from the same bytes.
    // The save is done once save.dat is replaced; a failure after that is reported but leaves a
    // good save.dat.
    static SaveWriteOutcome Write(const std::string& save, std::string_view bytes);
};

}  // namespace Vexlore
