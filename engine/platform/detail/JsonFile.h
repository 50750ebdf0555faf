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

// Larger than any settings, preference or consent file; a bigger one is refused as damaged.
inline constexpr size_t MaxJsonFileSize = 16u << 20;

// Reads a whole JSON file; never throws. A folder, FIFO or device under the name is damaged.
JsonFileRead ReadJsonFile(const std::filesystem::path& path);

// Writes a temporary unique to this writer and renames it over the target (SafeFile), so a crash
// mid-write leaves the old file whole and a failure leaves no temporary behind.
// Invalid UTF-8 in strings is replaced rather than thrown. Returns false and fills `error` on failure.
bool WriteJsonFile(const std::filesystem::path& path, const nlohmann::json& value, std::string* error,
                   int indent = 2);

// Compact text of a value, safe for any string content.
std::string DumpJson(const nlohmann::json& value, int indent = -1);
std::string DumpJson(const nlohmann::ordered_json& value);

// A plain file name inside a folder: not empty, no folder separators, not "." or "..".
bool IsPlainFileName(const std::string& name);

}  // namespace Engine::Detail
