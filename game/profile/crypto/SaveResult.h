#pragma once
#include <optional>
#include <string>
#include <utility>

namespace Vexlore {

// Why a save file or record could not be read or written.
enum class SaveError {
    None,
    BadBase64,   // the text is not canonical Base64
    Truncated,   // too short for salt, vector and one block, or not whole blocks
    BadPadding,  // deciphered to an invalid pad: a wrong pass phrase or a damaged file
    NotUtf8,     // deciphered, but the plain text is not UTF-8
    BadJson,     // not JSON, or not a JSON object
    WrongType,   // a known key holds a value of the wrong type
    Crypto,      // the random source or key derivation failed
    Io,          // the file could not be read or written
};

const char* SaveErrorName(SaveError error);

// A value or the reason there is none. Reading a save never throws; callers test Ok().
template <class T>
class SaveResult {
public:
    static SaveResult Success(T value) {
        SaveResult r;
        r.value_ = std::move(value);
        return r;
    }
    static SaveResult Failure(SaveError error, std::string message) {
        SaveResult r;
        r.error_ = error;
        r.message_ = std::move(message);
        return r;
    }

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    SaveError Error() const { return error_; }
    // A one-line description of the failure, empty on success.
    const std::string& Message() const { return message_; }

    const T& Value() const& { return *value_; }
    T& Value() & { return *value_; }
    T&& Value() && { return std::move(*value_); }

private:
    SaveResult() = default;
    std::optional<T> value_;
    SaveError error_ = SaveError::None;
    std::string message_;
};

}  // namespace Vexlore
