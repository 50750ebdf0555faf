/*
 * Wraps one JSON object and turns its fields into checked C++ values. The typed readers go through
 * Field, which throws when the key is absent and otherwise notes it in used_; Finish then compares
 * that set with the keys present. Nested objects get a JsonFields of their own with a longer path,
 * so an error names the full place. File name and JSON value are held by reference and must
 * outlive the reader.
 */
#include "game/data/JsonFields.h"

#include <cmath>

namespace Vexlore {

JsonFields::JsonFields(const std::string& file, const nlohmann::json& value, std::string path)
    : file_(file), value_(value), path_(std::move(path)) {
    if (!value_.is_object()) FailHere("expected an object, got " + TypeName(value_));
}

std::string JsonFields::TypeName(const nlohmann::json& v) {
    // Must come before the general test, because is_number() is true for whole numbers too.
    if (v.is_number_integer()) return "a whole number";
    if (v.is_number()) return "a number";
    return std::string("a ") + v.type_name();
}

// Path "roster[2]" and key "hp" give "roster[2].hp"; at the root the key stands alone, without a
// leading dot.
std::string JsonFields::PathOf(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
}

void JsonFields::Fail(const std::string& key, const std::string& message) const {
    throw DataLoadFailure({file_, PathOf(key), message});
}

void JsonFields::FailHere(const std::string& message) const {
    throw DataLoadFailure({file_, path_, message});
}

const nlohmann::json& JsonFields::Field(const std::string& key) {
    auto it = value_.find(key);
    if (it == value_.end()) Fail(key, "missing");
    used_.insert(key);
    return *it;
}

float JsonFields::FloatAt(const std::string& file, const nlohmann::json& v, const std::string& path) {
    if (!v.is_number()) throw DataLoadFailure({file, path, "expected a number, got " + TypeName(v)});
    const double d = v.get<double>();
    // Checked while still a double, since converting a value beyond float's range is undefined.
    // The limit lies a little below the largest float, about 3.4e38, so 1e39 is refused.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38)
        throw DataLoadFailure({file, path, "number out of range"});
    return static_cast<float>(d);
}

int JsonFields::IntAt(const std::string& file, const nlohmann::json& v, const std::string& path) {
    // The test is on how the number is written: 5 passes, 5.0 is stored as floating point and
    // fails.
    if (!v.is_number_integer())
        throw DataLoadFailure({file, path, "expected a whole number, got " + TypeName(v)});
    const long long n = v.get<long long>();
    // The range is symmetric, so -2147483647 passes and -2147483648 does not, although an int
    // could hold it.
    if (n < -2147483647LL || n > 2147483647LL)
        throw DataLoadFailure({file, path, "whole number out of range"});
    return static_cast<int>(n);
}

float JsonFields::Float(const std::string& key) {
    return FloatAt(file_, Field(key), PathOf(key));
}

Engine::Vec3 JsonFields::Vec3(const std::string& key) {
    const nlohmann::json& v = Field(key);
    if (!v.is_array() || v.size() != 3) Fail(key, "expected a list of three numbers, got " + TypeName(v));
    Engine::Vec3 out;
    for (int i = 0; i < 3; ++i)
        out[i] = FloatAt(file_, v[static_cast<size_t>(i)], PathOf(key) + "[" + std::to_string(i) + "]");
    return out;
}

float JsonFields::NonNegative(const std::string& key) {
    const float v = Float(key);
    if (v < 0) Fail(key, "must not be negative");
    return v;
}

int JsonFields::Int(const std::string& key) {
    return IntAt(file_, Field(key), PathOf(key));
}

int JsonFields::IntAtLeast(const std::string& key, int min) {
    const int v = Int(key);
    if (v < min) Fail(key, "must be at least " + std::to_string(min));
    return v;
}

bool JsonFields::Bool(const std::string& key) {
    const nlohmann::json& v = Field(key);
    if (!v.is_boolean()) Fail(key, "expected true or false, got " + TypeName(v));
    return v.get<bool>();
}

std::string JsonFields::String(const std::string& key) {
    const nlohmann::json& v = Field(key);
    if (!v.is_string()) Fail(key, "expected a text, got " + TypeName(v));
    return v.get<std::string>();
}

std::string JsonFields::NonEmptyString(const std::string& key) {
    std::string s = String(key);
    if (s.empty()) Fail(key, "must not be empty");
    return s;
}

JsonFields JsonFields::Object(const std::string& key) {
    // The caller must call Finish on the returned reader; only Objects does that by itself.
    return JsonFields(file_, Field(key), PathOf(key));
}

void JsonFields::Array(const std::string& key,
                       const std::function<void(const nlohmann::json&, const std::string&)>& each) {
    const nlohmann::json& v = Field(key);
    if (!v.is_array()) Fail(key, "expected a list, got " + TypeName(v));
    // Element types are left to the visitor, and an empty list means no calls.
    for (size_t i = 0; i < v.size(); ++i) each(v[i], PathOf(key) + "[" + std::to_string(i) + "]");
}

void JsonFields::Objects(const std::string& key, const std::function<void(JsonFields&)>& each) {
    Array(key, [&](const nlohmann::json& element, const std::string& path) {
        JsonFields fields(file_, element, path);
        each(fields);
        // Runs after the visitor returns, so whatever the visitor did not ask for is an error in
        // that element.
        fields.Finish();
    });
}

void JsonFields::Finish() {
    for (auto it = value_.begin(); it != value_.end(); ++it)
        if (!used_.count(it.key())) Fail(it.key(), "unknown field");
}

}  // namespace Vexlore
