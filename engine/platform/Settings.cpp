/*
 * Turns the settings JSON into a PlatformSettings and caches it for the process together with the
 * raw object. EnsureLoaded fills the cache on first use through LoadFile, FromText and FromJson;
 * Get and Mutable then hand out the typed half, while Raw and the GetString family read the raw
 * half. FromJson walks the table in Fields, where an entry pairs a key with a reader that checks a
 * value and stores it. Readers write only after their checks pass, so a refused value leaves the
 * default standing.
 */
#include "engine/platform/Settings.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/detail/JsonFile.h"
#include "engine/platform/detail/JsonText.h"

namespace Engine {
namespace {

using Reader = std::function<bool(const nlohmann::json&, PlatformSettings&)>;

// One row of the settings table. The expected text is worded to fit after "should be" in
// FromJson's warning, and read returns false without touching the settings when it refuses a
// value.
struct Field {
    const char* key;
    const char* expected;
    Reader read;
};

// Takes a pointer to member, so one reader body serves each bool setting. There is no conversion:
// the number 1 and the text "true" are both refused.
Reader Bool(bool PlatformSettings::*m) {
    return [m](const nlohmann::json& v, PlatformSettings& s) {
        if (!v.is_boolean()) return false;
        s.*m = v.get<bool>();
        return true;
    };
}

Reader Text(std::string PlatformSettings::*m, bool plainFileName = false) {
    return [m, plainFileName](const nlohmann::json& v, PlatformSettings& s) {
        if (!v.is_string()) return false;
        auto text = v.get<std::string>();
        // For settings that name a file, the text must also pass IsPlainFileName; other texts are
        // taken as they are, even empty.
        if (plainFileName && !Detail::IsPlainFileName(text)) return false;
        s.*m = text;
        return true;
    };
}

// Builds a reader for a number from min to max, both ends included. With a minimum of 0.001, a
// value of 0.0005 is refused although it is above 0.
template <typename T>
Reader Number(T PlatformSettings::*m, double min, double max) {
    return [m, min, max](const nlohmann::json& v, PlatformSettings& s) {
        if (!v.is_number()) return false;
        double d = v.get<double>();
        if (!std::isfinite(d) || d < min || d > max) return false;
        if constexpr (std::is_integral_v<T>) {
            // A whole-number setting takes 2.0 as 2 but refuses 2.5, whose floor is 2; without
            // this the cast below would silently cut off the fraction.
            if (d != std::floor(d)) return false;
        }
        // The range has been checked by now, so the conversion to an integer cannot overflow as
        // long as the table's limits fit the member's type.
        s.*m = static_cast<T>(d);
        return true;
    };
}

template <typename E>
Reader Choice(E PlatformSettings::*m, std::vector<std::pair<const char*, E>> names) {
    // The names are copied into the reader, because it outlives the vector passed in. The match is
    // exact, so "Ask" does not select "ask".
    return [m, names](const nlohmann::json& v, PlatformSettings& s) {
        if (!v.is_string()) return false;
        for (const auto& [name, value] : names)
            if (v.get<std::string>() == name) {
                s.*m = value;
                return true;
            }
        return false;
    };
}

// The table is built once, on the first call, and shared afterwards. A new setting needs a member
// in PlatformSettings and a row here; without the row its key in the file is ignored.
const std::vector<Field>& Fields() {
    using P = PlatformSettings;
    // Serves as the bound where a setting has no tighter limit of its own, negated for
    // autoAnswerSeconds, which may go below 0.
    constexpr double big = 1e9;
    static const std::vector<Field> fields = {
        {"internetCheckUrl", "a text", Text(&P::internetCheckUrl)},
        {"internetCheckTimeout", "seconds above 0", Number(&P::internetCheckTimeout, 0.001, 600)},
        {"networkReachable", "true or false", Bool(&P::networkReachable)},
        {"serviceDelaySeconds", "seconds, 0 or more", Number(&P::serviceDelaySeconds, 0, 600)},
        {"serviceDelayFrames", "a whole number, 1 or more", Number(&P::serviceDelayFrames, 1, 100000)},
        {"servicesAvailable", "true or false", Bool(&P::servicesAvailable)},
        {"consentAnswer", "ask, accept, decline, formError, updateError or notRequired",
         Choice(&P::consentAnswer, std::vector<std::pair<const char*, ConsentAnswer>>{
                                       {"ask", ConsentAnswer::Ask},
                                       {"accept", ConsentAnswer::Accept},
                                       {"decline", ConsentAnswer::Decline},
                                       {"formError", ConsentAnswer::FormError},
                                       {"updateError", ConsentAnswer::UpdateError},
                                       {"notRequired", ConsentAnswer::NotRequired}})},
        {"consentRequired", "true or false", Bool(&P::consentRequired)},
        {"mediationAppKey", "a text", Text(&P::mediationAppKey)},
        {"interstitialReady", "true or false", Bool(&P::interstitialReady)},
        {"interstitialFails", "true or false", Bool(&P::interstitialFails)},
        {"rewardedReady", "true or false", Bool(&P::rewardedReady)},
        {"rewardedFails", "true or false", Bool(&P::rewardedFails)},
        {"bannerFails", "true or false", Bool(&P::bannerFails)},
        {"appOpenReady", "true or false", Bool(&P::appOpenReady)},
        {"mrecReady", "true or false", Bool(&P::mrecReady)},
        {"impressionRevenue", "a number, 0 or more", Number(&P::impressionRevenue, 0, big)},
        {"autoAnswerSeconds", "seconds (below 0: never)", Number(&P::autoAnswerSeconds, -big, 3600)},
        {"adAutoAnswer", "watch or close",
         Choice(&P::adAutoAnswer, std::vector<std::pair<const char*, AdAutoAnswer>>{
                                      {"watch", AdAutoAnswer::Watch}, {"close", AdAutoAnswer::Close}})},
        {"remoteConfigFetchFails", "true or false", Bool(&P::remoteConfigFetchFails)},
        {"remoteValuesFile", "a file name", Text(&P::remoteValuesFile, true)},
        {"analyticsFile", "a file name", Text(&P::analyticsFile, true)},
        {"analyticsThrows", "true or false", Bool(&P::analyticsThrows)},
        {"advertisingId", "a text", Text(&P::advertisingId)},
        {"toastSeconds", "seconds above 0", Number(&P::toastSeconds, 0.001, 600)},
        {"savePassphrase", "a text that is not empty",
         [](const nlohmann::json& v, P& s) {
             // Needs its own reader because Text would accept an empty string.
             if (!v.is_string() || v.get<std::string>().empty()) return false;
             s.savePassphrase = v.get<std::string>();
             return true;
         }},
    };
    return fields;
}

// Empty settings mean "not loaded yet". The raw value stays a JSON object even when the file is
// missing or damaged, so key lookups need no check of its type.
struct Cache {
    std::optional<PlatformSettings> settings;
    nlohmann::json raw = nlohmann::json::object();
};

Cache& C() {
    static Cache cache;
    return cache;
}

// A missing file is normal and gives the defaults without a log line, while an unreadable one is
// logged first. In both cases raw is left untouched, so the caller must have given it a starting
// value.
PlatformSettings LoadFile(const std::filesystem::path& file, nlohmann::json* raw) {
    auto read = SafeFile::ReadRegular(file.string(), Detail::MaxJsonFileSize);
    if (read.status == SafeFile::Read::Status::Missing) return {};
    if (read.status == SafeFile::Read::Status::Unreadable) {
        Log::Error("Settings file " + file.string() + " cannot be read (" + read.error +
                   "); using the defaults");
        return {};
    }
    return Settings::FromText(read.bytes, file.string(), raw);
}

void EnsureLoaded() {
    if (C().settings) return;
    // Cleared first, because a failed load does not write to it.
    C().raw = nlohmann::json::object();
    C().settings = LoadFile(Settings::File(), &C().raw);
}

}  // namespace

std::filesystem::path Settings::File() {
    return DataFolder::Path() / "settings.json";
}

// Starts from the defaults and overwrites them one setting at a time, so one bad value does not
// affect its neighbours.
PlatformSettings Settings::FromJson(const nlohmann::json& doc, const std::string& origin) {
    PlatformSettings s;
    if (!doc.is_object()) {
        Log::Error("Settings " + origin + " are not a JSON object; using the defaults");
        return s;
    }
    // Looping over the table rather than the document means unknown keys are never visited and
    // cause no warning.
    for (const auto& field : Fields()) {
        auto it = doc.find(field.key);
        if (it == doc.end()) continue;
        if (!field.read(*it, s))
            Log::Warning("Setting \"" + std::string(field.key) + "\" in " + origin + " should be " +
                         field.expected + ", not " + Detail::DumpJson(*it) + "; using the default");
    }
    return s;
}

// Damaged text gives all defaults and leaves raw alone. Otherwise raw receives the object before
// the typed checks, so it also holds the game's own keys and values that FromJson goes on to
// refuse.
PlatformSettings Settings::FromText(const std::string& text, const std::string& origin, nlohmann::json* raw) {
    auto read = Detail::ParseJsonText(text);
    if (!read.ok) {
        Log::Error("Settings file " + origin + " is damaged (not valid JSON: " + read.error +
                   "); using the defaults");
        return {};
    }
    // A number too large for a double costs only its own setting: the rest of the file still counts.
    for (const auto& big : read.tooLarge) {
        Log::Warning("Setting in " + origin + ": " + big.Describe() + "; using the default");
        // Once erased, the key looks absent to FromJson, which keeps the default without a second
        // warning. The path is looked up as a top-level key.
        if (read.value.is_object() && read.value.contains(big.path)) read.value.erase(big.path);
    }
    if (raw && read.value.is_object()) *raw = read.value;
    return FromJson(read.value, origin);
}

// Reads apart from the cache: neither Get nor Raw changes.
PlatformSettings Settings::Load(const std::filesystem::path& file) {
    return LoadFile(file, nullptr);
}

const PlatformSettings& Settings::Get() {
    EnsureLoaded();
    return *C().settings;
}

// Changes made here reach Get but not Raw or the getters by key, which still show what the file
// said.
PlatformSettings& Settings::Mutable() {
    EnsureLoaded();
    return *C().settings;
}

void Settings::Reload() {
    Reset();
    EnsureLoaded();
}

// Destroys the cached settings, so a reference obtained from Get or Mutable must not be used after
// this or after Reload.
void Settings::Reset() {
    C().settings.reset();
    C().raw = nlohmann::json::object();
}

const nlohmann::json& Settings::Raw() {
    EnsureLoaded();
    return C().raw;
}

// An absent key gives the default silently; a key with another type, null included, gives it with
// a warning.
std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    auto it = Raw().find(key);
    if (it == Raw().end()) return defaultValue;
    if (it->is_string()) return it->get<std::string>();
    Log::Warning("Setting \"" + key + "\" should be a text; using the default");
    return defaultValue;
}

// Whole numbers count too, so 3 comes back as 3.0. No range is applied, unlike the table's
// settings, so callers must check their own limits.
double Settings::GetNumber(const std::string& key, double defaultValue) {
    auto it = Raw().find(key);
    if (it == Raw().end()) return defaultValue;
    if (it->is_number() && std::isfinite(it->get<double>())) return it->get<double>();
    Log::Warning("Setting \"" + key + "\" should be a number; using the default");
    return defaultValue;
}

bool Settings::GetBool(const std::string& key, bool defaultValue) {
    auto it = Raw().find(key);
    if (it == Raw().end()) return defaultValue;
    if (it->is_boolean()) return it->get<bool>();
    Log::Warning("Setting \"" + key + "\" should be true or false; using the default");
    return defaultValue;
}

}  // namespace Engine
