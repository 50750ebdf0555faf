/*
 * Passes remote values through three layers: a fetch fills fetched, activation copies that to
 * active, and GetValue pairs the active value with the default of the same key. Fetch and
 * activation both answer later through AnswerLater, so new values are seen only after a finished
 * fetch is followed by a finished activation. The resulting ConfigValue converts on reading, with
 * one converter per kind that returns nothing when the value does not fit.
 */
#include "engine/platform/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/JsonFile.h"
#include "engine/platform/detail/ServiceDelay.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// Keeping fetched apart from active lets a fetch finish without changing values already in use.
// hasFetched tells an empty answer from no answer yet, since fetched is an empty object in both
// cases.
struct State {
    Json defaults = Json::object();
    Json fetched = Json::object();
    Json active = Json::object();
    bool hasFetched = false;
    FetchStatus status = FetchStatus::NoFetchYet;
    std::string lastFetchTime;
};
State& S() {
    static State s;
    return s;
}

std::string Trimmed(std::string s) {
    // The unsigned char matters: std::isspace is undefined for negative char values, which bytes
    // outside ASCII can be.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

std::optional<double> ToDouble(const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        std::string text = Trimmed(v.get<std::string>());
        // On an empty text strtod stops at the end at once, so the check below would accept it as
        // 0.
        if (text.empty()) return std::nullopt;
        char* end = nullptr;
        double d = std::strtod(text.c_str(), &end);
        // The whole text must be used up: "12.5" gives 12.5 and "12px" gives nothing. The finite
        // check also turns away "inf", "nan" and "1e999".
        if (end && *end == '\0' && std::isfinite(d)) return d;
    }
    return std::nullopt;
}

std::optional<long long> ToLong(const Json& v) {
    if (v.is_number_integer()) return v.get<long long>();
    if (v.is_number_unsigned() && v.get<unsigned long long>() <= std::numeric_limits<long long>::max())
        return static_cast<long long>(v.get<unsigned long long>());
    if (v.is_string()) {
        std::string text = Trimmed(v.get<std::string>());
        if (text.empty()) return std::nullopt;
        char* end = nullptr;
        // strtoll clamps a number that is too large and tells so only through errno, which it does
        // not clear itself.
        errno = 0;
        long long n = std::strtoll(text.c_str(), &end, 10);
        if (end && *end == '\0' && errno == 0) return n;
    }
    // A real number with a fraction is not a whole number.
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The limit lies just under 2^63, about 9.223e18, beyond which the cast is undefined. So
        // 3.0 gives 3, while 3.5 and 1e19 give nothing.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.2e18) return static_cast<long long>(d);
    }
    return std::nullopt;
}

std::optional<bool> ToBool(const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_integer() || v.is_number_unsigned()) {
        // Only 0 and 1 count as booleans; 2 gives nothing, and the reader falls back to the
        // default.
        if (v.get<long long>() == 0) return false;
        if (v.get<long long>() == 1) return true;
    }
    if (v.is_string()) {
        std::string t = Trimmed(v.get<std::string>());
        // Case and outer spaces do not matter: " Yes " becomes "yes". An empty text reads as
        // false, unlike in the number converters, which refuse it.
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
        if (t == "true" || t == "1" || t == "yes" || t == "on" || t == "y" || t == "t") return true;
        if (t == "false" || t == "0" || t == "no" || t == "off" || t == "n" || t == "f" || t.empty())
            return false;
    }
    return std::nullopt;
}

std::optional<std::string> ToText(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    // Null, arrays and objects have no text form here, so StringValue moves on to the default.
    if (v.is_boolean() || v.is_number()) return Detail::DumpJson(v);
    return std::nullopt;
}

std::string NowText() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// Runs when the fetch answer is due. A failure returns before the shared state is touched, so
// values from an earlier fetch remain ready for activation.
FetchResult ReadRemoteValues() {
    FetchResult r;
    const auto& settings = Settings::Get();
    if (settings.remoteConfigFetchFails) {
        r.status = FetchStatus::Failure;
        r.error = "fetch failed (remoteConfigFetchFails)";
        return r;
    }
    auto path = DataFolder::Path() / settings.remoteValuesFile;
    auto read = Detail::ReadJsonFile(path);
    if (read.status == Detail::JsonFileRead::Status::Ok && !read.value.is_object()) {
        read.status = Detail::JsonFileRead::Status::Damaged;
        read.error = "not a JSON object";
    }
    if (read.status == Detail::JsonFileRead::Status::Damaged) {
        r.status = FetchStatus::Failure;
        r.error = "remote values in " + path.string() + " are unreadable: " + read.error;
        return r;
    }
    // A missing file still counts as success and replaces the fetched values with none, so the
    // next activation removes the remote values in use.
    S().fetched = read.status == Detail::JsonFileRead::Status::Ok ? read.value : Json::object();
    S().hasFetched = true;
    return r;
}

}  // namespace

const char* FetchStatusName(FetchStatus status) {
    switch (status) {
        case FetchStatus::NoFetchYet:
            return "NoFetchYet";
        case FetchStatus::Pending:
            return "Pending";
        case FetchStatus::Success:
            return "Success";
        case FetchStatus::Failure:
            return "Failure";
    }
    return "Unknown";
}

// Tries the remote value, then the default, then zero. With remote "abc" and default 5, LongValue
// logs a warning and gives 5. A default that cannot be read is passed over without a log line.
template <typename T>
T ConfigValue::Read(std::optional<T> (*convert)(const Json&), T zero, const char* kind) const {
    if (remote_) {
        if (auto v = convert(*remote_)) return *v;
        Log::Warning("Remote value " + Detail::DumpJson(*remote_) + " cannot be read as " + kind +
                     "; using the default");
    }
    if (default_) {
        if (auto v = convert(*default_)) return *v;
    }
    return zero;
}

long long ConfigValue::LongValue() const {
    return Read<long long>(&ToLong, 0, "a whole number");
}
double ConfigValue::DoubleValue() const {
    return Read<double>(&ToDouble, 0.0, "a number");
}
bool ConfigValue::BooleanValue() const {
    return Read<bool>(&ToBool, false, "true or false");
}
std::string ConfigValue::StringValue() const {
    return Read<std::string>(&ToText, std::string(), "a text");
}

ValueSource ConfigValue::Source() const {
    // Goes by presence, not by whether a read succeeds: remote "abc" still says Remote when
    // LongValue had to use the default.
    if (remote_) return ValueSource::Remote;
    if (default_) return ValueSource::Default;
    return ValueSource::Static;
}

void RemoteConfig::SetDefaults(const Json& defaults) {
    if (!defaults.is_object()) {
        Log::Error("Remote configuration defaults must be an object of key to value");
        return;
    }
    // Merges key by key: after {a:1, b:2}, a call with {b:3} leaves a at 1 and sets b to 3.
    for (const auto& [key, value] : defaults.items()) S().defaults[key] = value;
}

void RemoteConfig::FetchAsync(double, std::function<void(const FetchResult&)> done) {
    S().status = FetchStatus::Pending;
    Detail::AnswerLater([done = std::move(done)] {
        FetchResult r = ReadRemoteValues();
        // The status and time are stored before the callback runs, so the callback can already ask
        // for them. A failed fetch keeps the time of the last successful one.
        S().status = r.status;
        if (r.status == FetchStatus::Success)
            S().lastFetchTime = NowText();
        else
            Log::Warning("Remote configuration: " + r.error);
        Detail::Notify(done, r);
    });
}

void RemoteConfig::ActivateAsync(std::function<void(bool changed)> done) {
    Detail::AnswerLater([done = std::move(done)] {
        // The comparison must come before the copy, which makes both sides equal. Activating twice
        // without a new fetch therefore reports false the second time.
        bool changed = S().hasFetched && S().fetched != S().active;
        if (S().hasFetched) S().active = S().fetched;
        Detail::Notify(done, changed);
    });
}

ConfigValue RemoteConfig::GetValue(const std::string& key) {
    std::optional<Json> remote, fallback;
    // The values are copied into the result, so a ConfigValue that a caller holds does not change
    // with a later activation.
    if (auto it = S().active.find(key); it != S().active.end()) remote = *it;
    if (auto it = S().defaults.find(key); it != S().defaults.end()) fallback = *it;
    return ConfigValue(std::move(remote), std::move(fallback));
}

FetchStatus RemoteConfig::LastFetchStatus() {
    return S().status;
}

std::string RemoteConfig::LastFetchTime() {
    return S().lastFetchTime;
}

void RemoteConfig::Reset() {
    S() = State{};
}

}  // namespace Engine
