#include "engine/platform/detail/JsonFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine::Detail {

JsonFileRead ReadJsonFile(const std::filesystem::path& path) {
    JsonFileRead r;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return r;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.status = JsonFileRead::Status::Damaged;
        r.error = "cannot open the file";
        return r;
    }
    std::ostringstream text;
    text << in.rdbuf();
    r.value = nlohmann::json::parse(text.str(), nullptr, false);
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
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return fail("cannot write " + tmp.string());
        out << DumpJson(value, indent) << '\n';
        out.flush();
        if (!out) return fail("writing " + tmp.string() + " failed");
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return fail("cannot replace " + path.string() + ": " + ec.message());
    }
    return true;
}

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace Engine::Detail
