#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine::Detail {

struct JsonFileRead {
    enum class Status { Ok, Missing, Damaged };
    Status status = Status::Missing;
    nlohmann::json value;
    std::string error;  // why a damaged file could not be read
};

// Reads a whole JSON file; never throws.
JsonFileRead ReadJsonFile(const std::filesystem::path& path);

// Writes next to the target and renames over it, so a crash mid-write leaves the old file whole.
// Invalid UTF-8 in strings is replaced rather than thrown. Returns false and fills `error` on failure.
bool WriteJsonFile(const std::filesystem::path& path, const nlohmann::json& value, std::string* error,
                   int indent = 2);

// Compact text of a value, safe for any string content.
std::string DumpJson(const nlohmann::json& value, int indent = -1);
std::string DumpJson(const nlohmann::ordered_json& value);

// A plain file name inside a folder: not empty, no folder separators, not "." or "..".
bool IsPlainFileName(const std::string& name);

}  // namespace Engine::Detail
