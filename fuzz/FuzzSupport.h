#pragma once
// Shared by the fuzz targets: quiet logging and the designer files as shipped, read once.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Vexlore::Fuzz {

// Silences the engine log for the whole run: a parser that reports every bad input would otherwise
// spend most of the run writing to standard error.
void QuietLog();

// Every designer file of the shipped assets, keyed like DataLoader::Files().
const std::map<std::string, std::string>& ShippedDesignerFiles();

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run with a finding (libFuzzer and the replay both treat an abort as one).
[[noreturn]] void Finding(const std::string& what);

}  // namespace Vexlore::Fuzz
