#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Engine {

enum class FetchStatus { NoFetchYet, Pending, Success, Failure };
enum class ValueSource { Static, Default, Remote };

// One configuration value. Reading it as a kind it cannot be read as falls back to the default,
// then to the kind's zero (0, false, "").
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::optional<nlohmann::json> remote, std::optional<nlohmann::json> fallback)
        : remote_(std::move(remote)), default_(std::move(fallback)) {}

    long long LongValue() const;
    double DoubleValue() const;
    bool BooleanValue() const;
    std::string StringValue() const;
    ValueSource Source() const;

private:
    template <typename T>
    T Read(std::optional<T> (*convert)(const nlohmann::json&), T zero, const char* kind) const;

    std::optional<nlohmann::json> remote_;
    std::optional<nlohmann::json> default_;
};

struct FetchResult {
    bool completed = true;
    FetchStatus status = FetchStatus::Success;
    std::string error;
};

// Stand-in for the remote configuration service. A fetch answers on a later frame with the JSON
// object in remoteValuesFile (data folder); a missing file means the server has no values, a
// damaged one (or remoteConfigFetchFails) is a failed fetch. Fetched values take effect on
// ActivateAsync, as with the real service.
class RemoteConfig {
public:
    // An object of key to value (numbers, booleans, texts).
    static void SetDefaults(const nlohmann::json& defaults);
    // The cache expiration is accepted for the caller's sake; the stand-in always reads the file.
    static void FetchAsync(double cacheExpirationSeconds, std::function<void(const FetchResult&)> done);
    static void ActivateAsync(std::function<void(bool changed)> done);
    static ConfigValue GetValue(const std::string& key);

    static FetchStatus LastFetchStatus();
    static std::string LastFetchTime();  // "yyyy-MM-dd HH:mm:ss" UTC of the last successful fetch, or ""
    static void Reset();
};

const char* FetchStatusName(FetchStatus status);

}  // namespace Engine
