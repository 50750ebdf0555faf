/*
 * Checks how settings.json becomes typed settings: a missing file gives the defaults, a good one
 * overrides them, and a bad value is logged and falls back alone without costing the others. Some
 * tests work on a separate PlatformSettings from Load or FromJson; others write the file, call
 * Reload and read the shared settings through Get and the raw getters. The captured log is checked
 * as closely as the values, since it is how a user learns of a mistake in the file.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace Engine;
using Engine::Testing::PlatformTest;

using SettingsTest = PlatformTest;

TEST_F(SettingsTest, NoFileMeansTheDocumentedDefaults) {
    LogCapture log;
    PlatformSettings s = Settings::Load(dir.Path() / "settings.json");
    EXPECT_EQ(s.savePassphrase, "Rovu5816");
    EXPECT_EQ(s.internetCheckUrl, "http://connectivitycheck.gstatic.com/generate_204");
    EXPECT_FLOAT_EQ(s.internetCheckTimeout, 10.f);
    EXPECT_EQ(s.consentAnswer, ConsentAnswer::Ask);
    EXPECT_TRUE(s.interstitialReady);
    EXPECT_TRUE(s.rewardedReady);
    EXPECT_FALSE(s.rewardedFails);
    EXPECT_FALSE(s.bannerFails);
    EXPECT_TRUE(s.appOpenReady);
    EXPECT_TRUE(s.mrecReady);
    EXPECT_FALSE(s.remoteConfigFetchFails);
    EXPECT_EQ(s.remoteValuesFile, "remote_config.json");
    EXPECT_EQ(s.analyticsFile, "analytics.jsonl");
    // Any negative number passes; the exact default is not fixed here.
    EXPECT_LT(s.autoAnswerSeconds, 0.f);
    // A missing file is a normal state, so nothing may be logged for it.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, ReadsTheFileInTheDataFolder) {
    dir.Write("settings.json", R"({
        "internetCheckUrl": "http://127.0.0.1:9/", "internetCheckTimeout": 2,
        "rewardedReady": false, "bannerFails": true, "consentAnswer": "decline",
        "adAutoAnswer": "close", "autoAnswerSeconds": 1.5, "serviceDelayFrames": 3,
        "savePassphrase": "other", "storePageUrl": "http://store/app", "someFutureKey": [1, 2]
    })");
    LogCapture log;
    // The fixture has already used the settings before this file was written, so a reload is
    // needed to read it. It also replaces the fixture's delay of 1 frame with the file's 3.
    Settings::Reload();
    const auto& s = Settings::Get();
    EXPECT_EQ(s.internetCheckUrl, "http://127.0.0.1:9/");
    EXPECT_FLOAT_EQ(s.internetCheckTimeout, 2.f);
    EXPECT_FALSE(s.rewardedReady);
    EXPECT_TRUE(s.bannerFails);
    EXPECT_EQ(s.consentAnswer, ConsentAnswer::Decline);
    EXPECT_EQ(s.adAutoAnswer, AdAutoAnswer::Close);
    EXPECT_FLOAT_EQ(s.autoAnswerSeconds, 1.5f);
    EXPECT_EQ(s.serviceDelayFrames, 3);
    EXPECT_EQ(s.savePassphrase, "other");
    EXPECT_TRUE(log.Lines().empty()) << "unknown keys are not complained about";
    // The game's own keys are read from the same file.
    EXPECT_EQ(Settings::GetString("storePageUrl", "x"), "http://store/app");
    EXPECT_EQ(Settings::GetString("privacyUrl", "default"), "default");
}

TEST_F(SettingsTest, BadValuesAreLoggedAndDefaulted) {
    // Each case breaks one key: a wrong type, a negative time, a fraction or zero for a frame
    // count, an unknown word, a path leading out of the data folder, or an empty or null text.
    struct Case {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"rewardedReady": "yes"})", "rewardedReady"},
        {R"({"internetCheckTimeout": "10"})", "internetCheckTimeout"},
        {R"({"internetCheckTimeout": -1})", "internetCheckTimeout"},
        {R"({"serviceDelayFrames": 1.5})", "serviceDelayFrames"},
        {R"({"serviceDelayFrames": 0})", "serviceDelayFrames"},
        {R"({"consentAnswer": "maybe"})", "consentAnswer"},
        {R"({"adAutoAnswer": 1})", "adAutoAnswer"},
        {R"({"analyticsFile": "../outside.jsonl"})", "analyticsFile"},
        {R"({"remoteValuesFile": "/etc/values.json"})", "remoteValuesFile"},
        {R"({"savePassphrase": ""})", "savePassphrase"},
        {R"({"savePassphrase": null})", "savePassphrase"},
    };
    // Comparing with a default-built struct keeps this test right when a default changes.
    const PlatformSettings defaults;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        PlatformSettings s = Settings::FromJson(nlohmann::json::parse(c.json), "test");
        // The key is searched for with its quotes, so the one message must name exactly this key.
        EXPECT_EQ(log.Count(std::string("\"") + c.key + "\""), 1u);
        // All eight fields are compared in every case, which also shows that a bad value does not
        // disturb its neighbours.
        EXPECT_EQ(s.rewardedReady, defaults.rewardedReady);
        EXPECT_EQ(s.internetCheckTimeout, defaults.internetCheckTimeout);
        EXPECT_EQ(s.serviceDelayFrames, defaults.serviceDelayFrames);
        EXPECT_EQ(s.consentAnswer, defaults.consentAnswer);
        EXPECT_EQ(s.adAutoAnswer, defaults.adAutoAnswer);
        EXPECT_EQ(s.analyticsFile, defaults.analyticsFile);
        EXPECT_EQ(s.remoteValuesFile, defaults.remoteValuesFile);
        EXPECT_EQ(s.savePassphrase, defaults.savePassphrase);
    }
}

TEST_F(SettingsTest, OneBadValueDoesNotSpoilTheOthers) {
    LogCapture log;
    auto s = Settings::FromJson(nlohmann::json::parse(R"({"bannerFails": 1, "mrecReady": false})"), "test");
    // The number 1 is not taken for true, so bannerFails keeps its default of false, while
    // mrecReady is still read from the same text.
    EXPECT_FALSE(s.bannerFails);
    EXPECT_FALSE(s.mrecReady);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SettingsTest, ANumberTooLargeForADoubleCostsOnlyItsOwnSetting) {
    // The largest double is about 1.8e308, so these three numbers are well-formed JSON that no
    // double can hold. Line breaks are placed by hand because the messages below give positions.
    dir.Write("settings.json",
              "{\"rewardedReady\": false,\n  \"toastSeconds\": 1e309, \"savePassphrase\": \"Abcd1234\",\n"
              "  \"impressionRevenue\": -1e400, \"myNumber\": 2e308}");
    LogCapture log;
    Settings::Reload();
    EXPECT_FALSE(Settings::Get().rewardedReady) << "the other settings are kept";
    EXPECT_EQ(Settings::Get().savePassphrase, "Abcd1234");
    EXPECT_FLOAT_EQ(Settings::Get().toastSeconds, 2.f);
    EXPECT_DOUBLE_EQ(Settings::Get().impressionRevenue, 0.002);
    // For a key of the game's own there is no built-in default, so the caller's 5 is returned.
    EXPECT_EQ(Settings::GetNumber("myNumber", 5), 5);
    // Columns count from 1 and point at the number: two spaces, 14 characters of quoted name, a
    // colon and a space make 18, so it starts at 19.
    EXPECT_TRUE(log.Contains("toastSeconds: the number 1e309 at line 2, column 19 is too large"))
        << log.Lines()[0];
    EXPECT_TRUE(log.Contains("impressionRevenue: the number -1e400 at line 3, column 24 is too large"));
    EXPECT_TRUE(log.Contains("myNumber: the number 2e308"));
    EXPECT_FALSE(log.Contains("not valid JSON"));
    EXPECT_EQ(log.Lines().size(), 3u) << "one line per setting";
}

TEST_F(SettingsTest, DamagedFileMeansDefaults) {
    // The first text is cut short; the other two are valid JSON, but a list and a string hold no
    // keys.
    for (const char* text : {"{\"rewardedReady\": false", "[false]", "\"text\""}) {
        SCOPED_TRACE(text);
        dir.Write("settings.json", text);
        LogCapture log;
        Settings::Reload();
        EXPECT_TRUE(Settings::Get().rewardedReady);
        EXPECT_FALSE(log.Lines().empty());
        EXPECT_EQ(Settings::GetNumber("anything", 4.0), 4.0);
    }
}

TEST_F(SettingsTest, RawGettersCheckKinds) {
    dir.Write("settings.json", R"({"a": "text", "n": 3.5, "b": true})");
    Settings::Reload();
    // Created after the reload, so it holds only what the getters log: one line for each of the
    // three reads of the wrong kind, none for the two that match.
    LogCapture log;
    EXPECT_EQ(Settings::GetNumber("n", 0), 3.5);
    EXPECT_TRUE(Settings::GetBool("b", false));
    EXPECT_EQ(Settings::GetNumber("a", 7), 7);
    EXPECT_EQ(Settings::GetBool("n", false), false);
    EXPECT_EQ(Settings::GetString("b", "d"), "d");
    EXPECT_EQ(log.Lines().size(), 3u);
}
