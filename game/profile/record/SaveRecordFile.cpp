#include "game/profile/record/SaveRecordFile.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/profile/crypto/SaveCipher.h"

namespace Vexlore {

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
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            if (!out) return Result::Failure(SaveError::Io, temp + ": cannot be created");
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            out.flush();
            if (!out) {
                out.close();
                std::remove(temp.c_str());
                return Result::Failure(SaveError::Io, temp + ": write failed");
            }
        }
        std::error_code ec;
        std::filesystem::rename(temp, path, ec);
        if (ec) {
            std::remove(temp.c_str());
            return Result::Failure(SaveError::Io, path + ": " + ec.message());
        }
        return Result::Success(true);
    } catch (const std::exception& e) {
        std::remove(temp.c_str());
        return Result::Failure(SaveError::Io, path + ": " + e.what());
    }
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
