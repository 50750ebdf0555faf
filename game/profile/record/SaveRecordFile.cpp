#include "game/profile/record/SaveRecordFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/profile/crypto/SaveCipher.h"

namespace Vexlore {
namespace {

SaveRecordFile::ReplaceHook& Hook() {
    static SaveRecordFile::ReplaceHook hook;
    return hook;
}

std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

// Writes the whole text and waits until the disk has it: a rename of a file whose data is still
// in the page cache could, after a power cut, leave an empty save in place of the old one.
bool WriteDurably(const std::string& file, std::string_view text, std::error_code& ec) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ec = LastError();
        return false;
    }
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ec = LastError();
            ::close(fd);
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        ec = LastError();
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        ec = LastError();
        return false;
    }
    return true;
}

// Makes the rename itself durable; best effort, as some file systems refuse it for folders.
void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SaveResult<std::string> SaveRecordFile::Encode(const UserData& data, std::string_view passphrase) {
    try {
        return SaveCipher::Encrypt(data.ToJson(), passphrase);
    } catch (const std::exception& e) {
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
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec))
            return Result::Failure(SaveError::Io, path + ": is a directory");
        std::ifstream in(path, std::ios::binary);
        if (!in) return Result::Failure(SaveError::Io, path + ": cannot be opened");
        std::string text;
        char buffer[8192];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            text.append(buffer, static_cast<size_t>(in.gcount()));
            if (text.size() > MaxFileSize)
                return Result::Failure(SaveError::Io, path + ": too large for a save file");
        }
        if (in.bad()) return Result::Failure(SaveError::Io, path + ": read failed");
        return Result::Success(std::move(text));
    } catch (const std::exception& e) {
        return Result::Failure(SaveError::Io, path + ": " + e.what());
    }
}

SaveResult<bool> SaveRecordFile::WriteText(const std::string& path, std::string_view text) {
    using Result = SaveResult<bool>;
    const std::string temp = path + ".tmp";
    try {
        std::error_code ec;
        if (!WriteDurably(temp, text, ec)) {
            ::unlink(temp.c_str());
            return Result::Failure(SaveError::Io, temp + ": " + ec.message());
        }
        if (const ReplaceHook& hook = Hook()) hook(temp, path, ec);
        if (!ec) std::filesystem::rename(temp, path, ec);
        if (ec) {
            ::unlink(temp.c_str());
            return Result::Failure(SaveError::Io, path + ": " + ec.message());
        }
        SyncFolderOf(path);
        return Result::Success(true);
    } catch (const std::exception& e) {
        ::unlink(temp.c_str());
        return Result::Failure(SaveError::Io, path + ": " + e.what());
    }
}

void SaveRecordFile::SetReplaceHook(ReplaceHook hook) {
    Hook() = std::move(hook);
}

SaveResult<UserData> SaveRecordFile::Read(const std::string& path, std::string_view passphrase) {
    auto text = ReadText(path);
    if (!text) return SaveResult<UserData>::Failure(text.Error(), text.Message());
    return Decode(text.Value(), passphrase);
}

SaveResult<bool> SaveRecordFile::Write(const std::string& path, const UserData& data,
                                       std::string_view passphrase) {
    auto text = Encode(data, passphrase);
    if (!text) return SaveResult<bool>::Failure(text.Error(), text.Message());
    return WriteText(path, text.Value());
}

}  // namespace Vexlore
