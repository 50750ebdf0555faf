#pragma once
// Strict reading of one JSON object of a designer file: every field asked for must be there with the
// right type, and a field nobody asked for is an error too (a misspelt field would otherwise be
// silently ignored). Failures throw DataLoadFailure naming the file and the field's path.
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/base/Math.h"
#include "game/data/EnumTable.h"
#include "game/data/LoadError.h"

namespace Vexlore {

class JsonFields {
public:
    JsonFields(const std::string& file, const nlohmann::json& value, std::string path);

    float Float(const std::string& key);
    float NonNegative(const std::string& key);
    int Int(const std::string& key);
    int IntAtLeast(const std::string& key, int min);
    bool Bool(const std::string& key);
    std::string String(const std::string& key);
    std::string NonEmptyString(const std::string& key);
    // A list of exactly three numbers.
    Engine::Vec3 Vec3(const std::string& key);

    template <class E>
    E Enum(const std::string& key) {
        const nlohmann::json& v = Field(key);
        if (!v.is_string()) Fail(key, "expected the name of a value, got " + TypeName(v));
        auto parsed = EnumFromName<E>(v.get<std::string>());
        if (!parsed) Fail(key, "unknown value \"" + v.get<std::string>() + "\"");
        return *parsed;
    }

    JsonFields Object(const std::string& key);
    // Visits each element of an array field with its path ("key[i]").
    void Array(const std::string& key,
               const std::function<void(const nlohmann::json&, const std::string&)>& each);
    // Visits each element of an array field that must hold objects.
    void Objects(const std::string& key, const std::function<void(JsonFields&)>& each);

    // Fails on any field that was never asked for.
    void Finish();

    [[noreturn]] void Fail(const std::string& key, const std::string& message) const;
    [[noreturn]] void FailHere(const std::string& message) const;
    std::string PathOf(const std::string& key) const;
    const std::string& Path() const { return path_; }
    const std::string& File() const { return file_; }
    const nlohmann::json& Field(const std::string& key);

    static std::string TypeName(const nlohmann::json& v);
    // Element readers for arrays of plain values.
    static float FloatAt(const std::string& file, const nlohmann::json& v, const std::string& path);
    static int IntAt(const std::string& file, const nlohmann::json& v, const std::string& path);

private:
    const std::string& file_;
    const nlohmann::json& value_;
    std::string path_;
    std::set<std::string> used_;
};

}  // namespace Vexlore
