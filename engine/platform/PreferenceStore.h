#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Engine {

// A small key-value store for player switches and bookkeeping that is not part of the save file.
// Values are whole numbers, real numbers or texts, kept as one JSON object in a file. Reading a key
// with the wrong kind gives the default (a whole number reads as a real number, though). A damaged
// file is logged, kept aside as "<file>.damaged", and the store starts empty.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    explicit PreferenceStore(std::filesystem::path file);

    // The game's store: "prefs.json" in the data folder, opened on first use. Platform::Update
    // writes it at the end of any frame that changed it; Platform::Shutdown writes it too.
    static PreferenceStore& Main();
    // Forgets the main store without writing it (tests, and a change of data folder).
    static void ResetMain();
    static bool HasMain();

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);  // not-a-number and infinities are refused
    void SetString(const std::string& key, const std::string& value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file (atomically). Returns false, and logs, when it cannot.
    bool Save();
    bool Dirty() const { return dirty_; }
    const std::filesystem::path& File() const { return file_; }

private:
    void Load();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace Engine
