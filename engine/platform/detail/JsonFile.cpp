/*
 * Reads and writes JSON files through SafeFile, reporting trouble as a status or error text.
 * Reading separates an absent file from one that is there but unusable, and writing goes through
 * DumpJson, so both share its handling of invalid UTF-8.
 */
#include "engine/platform/detail/JsonFile.h"

#include "engine/platform/SafeFile.h"

namespace Engine::Detail {

JsonFileRead ReadJsonFile(const std::filesystem::path& path) {
    JsonFileRead r;
    auto file = SafeFile::ReadRegular(path.string(), MaxJsonFileSize);
    // The status is still its default, Missing.
    if (file.status == SafeFile::Read::Status::Missing) return r;
    if (file.status == SafeFile::Read::Status::Unreadable) {
        r.status = JsonFileRead::Status::Damaged;
        r.error = "cannot be read: " + file.error;
        return r;
    }
    // The last argument turns exceptions off; bad text gives a discarded value instead, replaced
    // below by a plain null.
    r.value = nlohmann::json::parse(file.bytes, nullptr, false);
    if (r.value.is_discarded()) {
        r.status = JsonFileRead::Status::Damaged;
        r.error = "not valid JSON";
        r.value = nullptr;
        return r;
    }
    r.status = JsonFileRead::Status::Ok;
    return r;
}

std::string DumpJson(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpJson(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool WriteJsonFile(const std::filesystem::path& path, const nlohmann::json& value, std::string* error,
                   int indent) {
    std::string why;
    if (SafeFile::ReplaceAtomically(path.string(), DumpJson(value, indent) + '\n', why)) return true;
    if (error) *error = why;
    return false;
}

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length of 3 keeps the zero byte in the set; without it the string would end at
    // the backslash.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace Engine::Detail
