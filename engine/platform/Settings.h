#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine {

enum class ConsentAnswer { Ask, Accept, Decline, FormError, UpdateError, NotRequired };
enum class AdAutoAnswer { Watch, Close };

// The machine's settings, read from "settings.json" in the data folder. Every key is optional; a
// missing file means all defaults, unknown keys are ignored, and a value of the wrong kind is logged
// and replaced by its default. docs/settings.md describes each key.
//
// Key                          Default                                  Meaning
// internetCheckUrl             "http://connectivitycheck.gstatic.com/generate_204"  address of the internet
// check internetCheckTimeout         10       seconds before the check gives up networkReachable true whether
// the device reports any network (toast wording) serviceDelaySeconds          0.25     how long the service
// stand-ins take to answer ... serviceDelayFrames           1        ... and in at least how many frames
// (both must pass) servicesAvailable            true     analytics dependency check succeeds consentAnswer
// "ask"    ask | accept | decline | formError | updateError | notRequired consentRequired              true
// the consent dialog is needed until it has been answered once mediationAppKey              "vexlore-local"
// app key handed to the ad mediation service interstitialReady            true     interstitial loads fill
// interstitialFails            false    showing an interstitial fails
// rewardedReady                true     rewarded videos are available
// rewardedFails                false    showing a rewarded video fails
// bannerFails                  false    banner loads fail
// appOpenReady                 true     app-open ad loads fill
// mrecReady                    true     medium-rectangle loads fill
// impressionRevenue            0.002    revenue in USD reported per paid impression
// autoAnswerSeconds            -1       answer ads and the consent dialog after this many seconds (< 0: wait
// for the player) adAutoAnswer                 "watch"  watch | close: how an auto-answered ad ends
// remoteConfigFetchFails       false    remote configuration fetches fail
// remoteValuesFile             "remote_config.json"  JSON object of remote values, in the data folder
// analyticsFile                "analytics.jsonl"     analytics, game-analytics and attribution lines, in the
// data folder analyticsThrows              false    the analytics service throws on every event advertisingId
// "00000000-0000-0000-0000-000000000000"  the device's advertising id toastSeconds                 2 how long
// each toast stays up savePassphrase               "Rovu5816"  pass phrase of the save file
struct PlatformSettings {
    std::string internetCheckUrl = "http://connectivitycheck.gstatic.com/generate_204";
    float internetCheckTimeout = 10.f;
    bool networkReachable = true;

    float serviceDelaySeconds = 0.25f;
    int serviceDelayFrames = 1;
    bool servicesAvailable = true;

    ConsentAnswer consentAnswer = ConsentAnswer::Ask;
    bool consentRequired = true;

    std::string mediationAppKey = "vexlore-local";
    bool interstitialReady = true;
    bool interstitialFails = false;
    bool rewardedReady = true;
    bool rewardedFails = false;
    bool bannerFails = false;
    bool appOpenReady = true;
    bool mrecReady = true;
    double impressionRevenue = 0.002;
    float autoAnswerSeconds = -1.f;
    AdAutoAnswer adAutoAnswer = AdAutoAnswer::Watch;

    bool remoteConfigFetchFails = false;
    std::string remoteValuesFile = "remote_config.json";

    std::string analyticsFile = "analytics.jsonl";
    bool analyticsThrows = false;
    std::string advertisingId = "00000000-0000-0000-0000-000000000000";
    float toastSeconds = 2.f;

    std::string savePassphrase = "Rovu5816";
};

class Settings {
public:
    // The settings in force, read from the data folder on first use.
    static const PlatformSettings& Get();
    // For apps and tests that set values in code; changes apply from the next decision on.
    static PlatformSettings& Mutable();
    // Reads the file again (dropping changes made in code).
    static void Reload();
    // Forgets the cached settings; the next Get reads the file.
    static void Reset();

    // Reads one file; never throws.
    static PlatformSettings Load(const std::filesystem::path& file);
    // Reads settings from the file's text; a value that cannot be read (even a number too large for
    // a double) costs only that setting. The object read is copied to `raw` when given.
    static PlatformSettings FromText(const std::string& text, const std::string& origin,
                                     nlohmann::json* raw = nullptr);
    // Reads settings from a parsed JSON object, logging each bad value. `origin` names it in the log.
    static PlatformSettings FromJson(const nlohmann::json& doc, const std::string& origin);

    // The whole settings object, for keys of the game's own (store addresses, ad unit ids...).
    static const nlohmann::json& Raw();
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static double GetNumber(const std::string& key, double defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);

    static std::filesystem::path File();
};

}  // namespace Engine
