/*
 * Keeps a save, its backup and a SHA-256 digest file for each. Write replaces the save, then its
 * digest, then the backup with its own digest, and reports how far it got. Check goes the other
 * way for a single file: it reads the bytes, compares them with the digest if a usable one exists,
 * then deciphers and decodes them. Digests are computed over the enciphered bytes, so damage is
 * found without the passphrase.
 */
#include "game/profile/store/SaveFileSet.h"

#if __has_include(<openssl/sha.h>)
#include <openssl/sha.h>
// Chooses the library's SHA-256 when its header is present; otherwise the project's own Sha256 is
// used. Both give the same digest, so files can move between builds.
#define VEX_HAS_OPENSSL 1
#endif

#include <filesystem>

#include "engine/platform/SafeFile.h"
#include "game/profile/crypto/Sha256.h"
#include "game/profile/record/SaveRecordFile.h"

namespace Vexlore {
namespace {

std::string Sha256Hex(std::string_view bytes) {
#ifdef VEX_HAS_OPENSSL
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
#else
    const Sha256::Digest digest = Sha256::Of({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
#endif
    static const char* hex = "0123456789abcdef";
    std::string out;
    // Two characters per byte, so the 32 digest bytes make 64 characters.
    out.reserve(2 * sizeof digest);
    for (unsigned char c : digest) {
        // The high half comes first: byte 0xA3 becomes "a3".
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

// The 64 hex digits at the start of a digest line; empty when it is not one.
std::string DigestOf(std::string_view line) {
    if (line.size() < 64) return {};
    for (size_t i = 0; i < 64; ++i) {
        const char c = line[i];
        // Only lower-case digits are accepted, matching what Sha256Hex writes, since the
        // comparison in Check is by exact text.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return {};
    }
    // A longer run of digits is not a SHA-256 digest, so the 64 must be followed by a space, a
    // line break or the end.
    if (line.size() > 64 && line[64] != ' ' && line[64] != '\n') return {};
    return std::string(line.substr(0, 64));
}

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The digest goes before the file is replaced: a crash between the two then leaves a file without
// a digest, taken when it decodes, rather than a new file under the old digest, taken as damaged.
void DropDigest(const std::string& file) {
    std::error_code ec;
    // The error code keeps a failed removal from throwing, and its value is ignored: usually there
    // is simply no digest to remove.
    std::filesystem::remove(SaveFileSet::DigestPathOf(file), ec);
}

SaveResult<bool> WriteDigest(const std::string& file, std::string_view bytes) {
    std::string error;
    if (!Engine::SafeFile::ReplaceAtomically(SaveFileSet::DigestPathOf(file),
                                             SaveFileSet::DigestLine(bytes, file), error)) {
        // If an older digest is still there, it would make the new file look damaged, so it is
        // better to have none.
        DropDigest(file);
        return SaveResult<bool>::Failure(SaveError::Io, error);
    }
    return SaveResult<bool>::Success(true);
}

// Used for the backup. It calls SafeFile directly and so does not run the replace hook that
// SaveRecordFile::WriteText applies to the save.
SaveResult<bool> WriteWithDigest(const std::string& file, std::string_view bytes) {
    std::string error;
    DropDigest(file);
    if (!Engine::SafeFile::ReplaceAtomically(file, bytes, error))
        return SaveResult<bool>::Failure(SaveError::Io, error);
    return WriteDigest(file, bytes);
}

}  // namespace

std::string SaveCopy::Describe() const {
    switch (state) {
        case State::Missing:
            return "missing";
        case State::Good:
            return "readable save, digest matches";
        case State::GoodNoDigest:
            return "readable save, no digest" + (detail.empty() ? "" : " (" + detail + ")");
        case State::DigestMismatch:
            return "damaged: " + detail;
        case State::Unreadable:
            return "unreadable: " + detail;
    }
    // Reached only if state holds a value outside the enumerators.
    return "unknown";
}

std::string SaveFileSet::DigestLine(std::string_view bytes, const std::string& file) {
    // Two spaces and the bare file name follow the digest, the layout sha256sum reads; leaving out
    // the directory lets the pair be moved together.
    return Sha256Hex(bytes) + "  " + FileName(file) + "\n";
}

SaveCopy SaveFileSet::Check(const std::string& file, std::string_view passphrase) {
    SaveCopy copy;
    copy.path = file;
    auto bytes = Engine::SafeFile::ReadRegular(file, SaveRecordFile::MaxFileSize);
    if (bytes.status == Engine::SafeFile::Read::Status::Missing) return copy;
    if (bytes.status == Engine::SafeFile::Read::Status::Unreadable) {
        copy.state = SaveCopy::State::Unreadable;
        copy.detail = "Io: " + file + ": " + bytes.error;
        return copy;
    }
    auto digestFile = Engine::SafeFile::ReadRegular(DigestPathOf(file), 4096);
    std::string expected;
    if (digestFile.status == Engine::SafeFile::Read::Status::Ok) {
        expected = DigestOf(digestFile.bytes);
        // A malformed digest counts as an absent one: the note is kept, and the file is judged by
        // whether it decodes.
        if (expected.empty()) copy.detail = "the digest file is not a digest";
    } else if (digestFile.status == Engine::SafeFile::Read::Status::Unreadable) {
        copy.detail = "the digest file cannot be read: " + digestFile.error;
    }
    // Compared before decoding, so a mismatch is reported as damage even if the bytes would still
    // decode.
    if (!expected.empty() && expected != Sha256Hex(bytes.bytes)) {
        copy.state = SaveCopy::State::DigestMismatch;
        copy.detail = "the digest does not match";
        return copy;
    }
    auto decoded = SaveRecordFile::Decode(bytes.bytes, passphrase);
    if (!decoded) {
        copy.state = SaveCopy::State::Unreadable;
        // Replaces any note about the digest, since the decoding failure is what matters now.
        copy.detail = std::string(SaveErrorName(decoded.Error())) + ": " + decoded.Message();
        return copy;
    }
    copy.state = expected.empty() ? SaveCopy::State::GoodNoDigest : SaveCopy::State::Good;
    copy.data = std::move(decoded).Value();
    return copy;
}

// The backup is touched only after the save and its digest are written, so a failure before then
// leaves the earlier backup in place.
SaveWriteOutcome SaveFileSet::Write(const std::string& save, std::string_view bytes) {
    SaveWriteOutcome outcome;
    DropDigest(save);
    if (auto written = SaveRecordFile::WriteText(save, bytes); !written) {
        outcome.problem = written.Message();
        return outcome;
    }
    // Set as soon as the save itself is replaced. Later failures only fill in problem, so a caller
    // can see saved as true together with a problem text.
    outcome.saved = true;
    if (auto digest = WriteDigest(save, bytes); !digest) {
        outcome.problem = "its digest was not written: " + digest.Message();
        return outcome;
    }
    auto backup = WriteWithDigest(BackupPathOf(save), bytes);
    if (!backup) outcome.problem = "the backup was not written: " + backup.Message();
    return outcome;
}

}  // namespace Vexlore
