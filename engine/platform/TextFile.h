#pragma once
// Reads a whole text file, dropping a leading UTF-8 byte-order mark (a spreadsheet export adds one,
// and it would hide the first column title or break a JSON parse).
#include <filesystem>
#include <string>

namespace Engine {

struct TextFile {
    enum class Status { Ok, Missing, Unreadable };
    Status status = Status::Missing;
    std::string text;

    bool ok() const { return status == Status::Ok; }
};

TextFile ReadTextFile(const std::filesystem::path& path);

}  // namespace Engine
