/*
 * Joins three steps, JSON conversion, enciphering and file access, into reading and writing a
 * profile. Write goes through Encode and then WriteText, Read through ReadText and then Decode,
 * and the first failing step ends the chain with its own error code and message. The one piece of
 * shared state is the replace hook, guarded by a mutex.
 */
#include "game/profile/record/SaveRecordFile.h"

#include <exception>
#include <mutex>
#include <system_error>

#include "engine/platform/SafeFile.h"
#include "game/profile/crypto/SaveCipher.h"

namespace Vexlore {
namespace {

// A function-local static is built on first use, so the mutex is ready even for a call made during
// static initialisation.
std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}

SaveRecordFile::ReplaceHook& Hook() {
    static SaveRecordFile::ReplaceHook hook;
    return hook;
}

}  // namespace

SaveResult<std::string> SaveRecordFile::Encode(const UserData& data, std::string_view passphrase) {
    try {
        return SaveCipher::Encrypt(data.ToJson(), passphrase);
    } catch (const std::exception& e) {
        // Anything thrown while building or enciphering the text is reported as Io, so callers
        // have only the result to check.
        return SaveResult<std::string>::Failure(SaveError::Io, e.what());
    }
}

SaveResult<UserData> SaveRecordFile::Decode(std::string_view text, std::string_view passphrase) {
    auto json = SaveCipher::Decrypt(text, passphrase);
    if (!json) return SaveResult<UserData>::Failure(json.Error(), json.Message());
    return UserData::FromJson(json.Value());
}

SaveResult<std::string> SaveRecordFile::ReadText(const std::string& path) {
    using Result = SaveResult<std::string>;
    try {
        // The size limit bounds how much a wrong or corrupt file can make the program load.
        auto read = Engine::SafeFile::ReadRegular(path, MaxFileSize);
        switch (read.status) {
            case Engine::SafeFile::Read::Status::Ok:
                return Result::Success(std::move(read.bytes));
            case Engine::SafeFile::Read::Status::Missing:
                return Result::Failure(SaveError::Io, path + ": no such file");
            case Engine::SafeFile::Read::Status::Unreadable:
                // Leaves the switch for the shared return below, which adds the reader's own error
                // text.
                break;
        }
        return Result::Failure(SaveError::Io, path + ": " + read.error);
    } catch (const std::exception& e) {
        return Result::Failure(SaveError::Io, path + ": " + e.what());
    }
}

SaveResult<bool> SaveRecordFile::WriteText(const std::string& path, std::string_view text) {
    using Result = SaveResult<bool>;
    try {
        // The hook is copied under the lock and called after its release, so a slow hook does not
        // block SetReplaceHook, and one that calls it does not deadlock. With none set, the copy
        // is an empty function.
        ReplaceHook hook;
        {
            std::lock_guard<std::mutex> lock(HookMutex());
            hook = Hook();
        }
        std::string error;
        if (!Engine::SafeFile::ReplaceAtomically(path, text, error, hook))
            return Result::Failure(SaveError::Io, error);
        return Result::Success(true);
    } catch (const std::exception& e) {
        return Result::Failure(SaveError::Io, path + ": " + e.what());
    }
}

void SaveRecordFile::SetReplaceHook(ReplaceHook hook) {
    std::lock_guard<std::mutex> lock(HookMutex());
    Hook() = std::move(hook);
}

SaveResult<UserData> SaveRecordFile::Read(const std::string& path, std::string_view passphrase) {
    auto text = ReadText(path);
    if (!text) return SaveResult<UserData>::Failure(text.Error(), text.Message());
    return Decode(text.Value(), passphrase);
}

SaveResult<bool> SaveRecordFile::Write(const std::string& path, const UserData& data,
                                       std::string_view passphrase) {
    // Encoding finishes before the disk is touched, so a failure here leaves the existing file as
    // it was.
    auto text = Encode(data, passphrase);
    if (!text) return SaveResult<bool>::Failure(text.Error(), text.Message());
    return WriteText(path, text.Value());
}

}  // namespace Vexlore
