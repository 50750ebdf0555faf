/*
 * Holds typed preferences in memory and moves them to and from a JSON file as a whole. The
 * constructor loads the file, the setters and deletions change only the map and mark it dirty, and
 * Save rebuilds the document from the map. Main opens the shared store lazily, and HasMain lets a
 * caller ask about it without causing that.
 */
#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/detail/JsonFile.h"

namespace Engine {
namespace {
std::unique_ptr<PreferenceStore>& MainStore() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

PreferenceStore& PreferenceStore::Main() {
    auto& store = MainStore();
    // The folder is looked up only when the store is opened, so a later change of data folder has
    // no effect until ResetMain.
    if (!store) store = std::make_unique<PreferenceStore>(DataFolder::Path() / "prefs.json");
    return *store;
}

void PreferenceStore::ResetMain() {
    MainStore().reset();
}

bool PreferenceStore::HasMain() {
    return MainStore() != nullptr;
}

void PreferenceStore::Load() {
    auto read = Detail::ReadJsonFile(file_);
    // A missing file is an ordinary first start: the store is empty but not dirty, so no file
    // appears until something is set.
    if (read.status == Detail::JsonFileRead::Status::Missing) return;
    if (read.status == Detail::JsonFileRead::Status::Ok && !read.value.is_object()) {
        read.status = Detail::JsonFileRead::Status::Damaged;
        read.error = "not a JSON object";
    }
    if (read.status == Detail::JsonFileRead::Status::Damaged) {
        Log::Error("Preferences file " + file_.string() + " is damaged (" + read.error + "); starting empty");
        // Keep the damaged file for a look later rather than losing it at the next save.
        std::error_code ec;
        auto aside = file_;
        aside += ".damaged";
        // With the error code, a failed copy does not throw and loading still ends with an empty
        // store. A copy set aside earlier is overwritten.
        std::filesystem::copy_file(file_, aside, std::filesystem::copy_options::overwrite_existing, ec);
        return;
    }
    for (const auto& [key, v] : read.value.items()) {
        // A whole number outside the int range is dropped rather than cut down: 3000000000 fits no
        // branch and ends at the warning.
        if (v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
            v.get<long long>() <= std::numeric_limits<int>::max()) {
            values_[key] = static_cast<int>(v.get<long long>());
        } else if (v.is_number_float() && std::isfinite(static_cast<float>(v.get<double>()))) {
            values_[key] = static_cast<float>(v.get<double>());
        } else if (v.is_string()) {
            values_[key] = v.get<std::string>();
        } else {
            // Loading does not mark the store dirty, so a dropped key stays in the file until some
            // other change causes a save.
            Log::Warning("Preferences file " + file_.string() + ": key \"" + key +
                         "\" has an unusable value; dropped");
        }
    }
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    // The new value replaces one of any kind, and even an equal value marks the store dirty and
    // leads to a write.
    values_[key] = value;
    dirty_ = true;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // JSON has no way to write not-a-number or infinity, so such a value could not survive a save.
    if (!std::isfinite(value)) {
        Log::Warning("Preference \"" + key + "\" not stored: the value is not a finite number");
        return;
    }
    values_[key] = value;
    dirty_ = true;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    // A file that says 2 instead of 2.0 loads as an int, so ints are accepted here. Beyond
    // 16777216 a float cannot hold every whole number: 16777217 reads as 16777216.
    if (auto* v = std::get_if<int>(&it->second)) return static_cast<float>(*v);
    return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    // This has to be tested before the clear. Emptying an empty store stays free of a write.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool PreferenceStore::Save() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, v] : values_) {
        if (auto* i = std::get_if<int>(&v))
            doc[key] = *i;
        else if (auto* f = std::get_if<float>(&v))
            doc[key] = static_cast<double>(*f);
        else
            doc[key] = std::get<std::string>(v);
    }
    std::error_code ec;
    // A failure here is not reported by itself; the write below decides the result and supplies
    // the logged error.
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::string error;
    if (!Detail::WriteJsonFile(file_, doc, &error)) {
        Log::Error("Cannot save preferences: " + error);
        return false;
    }
    // Cleared only after a successful write, because Platform::Update relies on the flag to try
    // again.
    dirty_ = false;
    return true;
}

}  // namespace Engine
