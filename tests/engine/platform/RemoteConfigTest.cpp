/*
 * Checks the two steps by which remote values take effect: a fetch reads remote_config.json from
 * the data folder, and an activation then puts the fetched values in front of the defaults. Both
 * answer through callbacks on a later frame, so the tests run platform frames between asking and
 * checking. Further tests cover the service delay, failed fetches, and reading one value as
 * different kinds.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/RemoteConfig.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace Engine;
using Engine::Testing::PlatformTest;

namespace {

class RemoteConfigTest : public PlatformTest {
protected:
    // The base runs first because it picks the data folder and resets the platform; the defaults
    // are then set on that fresh state.
    void SetUp() override {
        PlatformTest::SetUp();
        RemoteConfig::SetDefaults(
            {{"ads_interval", 25}, {"resume_ads", true}, {"show_open_ads_first_open", false}});
    }
    // Fetch, then activate on success; returns the fetch result once everything has answered.
    FetchResult FetchAndActivate() {
        std::optional<FetchResult> fetched;
        bool activated = false;
        RemoteConfig::FetchAsync(0, [&](const FetchResult& r) {
            fetched = r;
            if (r.status == FetchStatus::Success)
                RemoteConfig::ActivateAsync([&](bool) { activated = true; });
        });
        // A failed fetch ends the loop at once, since no activation follows it, while a successful
        // one also waits for the activation. Ten frames are the bound, so a fetch that is never
        // answered fails the check below and does not hang.
        for (int i = 0; i < 10 && !(fetched && (activated || fetched->status != FetchStatus::Success)); ++i)
            Frames(1);
        EXPECT_TRUE(fetched.has_value());
        // EXPECT does not stop the helper, so an empty optional can get here; value_or hands back
        // a default result where a plain dereference would be undefined.
        return fetched.value_or(FetchResult{});
    }
};

}  // namespace

TEST_F(RemoteConfigTest, RemoteValuesArriveOnALaterFrameAndReplaceDefaults) {
    dir.Write("remote_config.json", R"({"ads_interval": 40, "resume_ads": false, "extra": "x"})");
    std::optional<FetchResult> fetched;
    RemoteConfig::FetchAsync(0, [&](const FetchResult& r) { fetched = r; });
    EXPECT_EQ(RemoteConfig::LastFetchStatus(), FetchStatus::Pending);
    EXPECT_FALSE(fetched) << "never answered inside the call";
    EXPECT_EQ(RemoteConfig::GetValue("ads_interval").LongValue(), 25);
    Frames(1);
    ASSERT_TRUE(fetched);
    EXPECT_TRUE(fetched->completed);
    EXPECT_EQ(fetched->status, FetchStatus::Success);
    EXPECT_EQ(RemoteConfig::GetValue("ads_interval").LongValue(), 25) << "fetched values wait for activation";

    bool changed = false;
    RemoteConfig::ActivateAsync([&](bool c) { changed = c; });
    Frames(1);
    EXPECT_TRUE(changed);
    EXPECT_EQ(RemoteConfig::GetValue("ads_interval").LongValue(), 40);
    // Each value tells where it came from. A key in the file turns Remote, while one the file
    // leaves out keeps its default and that source.
    EXPECT_EQ(RemoteConfig::GetValue("ads_interval").Source(), ValueSource::Remote);
    EXPECT_FALSE(RemoteConfig::GetValue("resume_ads").BooleanValue());
    EXPECT_FALSE(RemoteConfig::GetValue("show_open_ads_first_open").BooleanValue());
    EXPECT_EQ(RemoteConfig::GetValue("show_open_ads_first_open").Source(), ValueSource::Default);
    EXPECT_EQ(RemoteConfig::GetValue("extra").StringValue(), "x");
    EXPECT_EQ(RemoteConfig::LastFetchTime().size(), 19u);
}

TEST_F(RemoteConfigTest, ServiceDelayHoldsTheAnswerBack) {
    Settings::Mutable().serviceDelaySeconds = 0.5f;
    bool answered = false;
    RemoteConfig::FetchAsync(0, [&](const FetchResult&) { answered = true; });
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay; six more make 0.52 s.
    Frames(20, 0.02f);
    EXPECT_FALSE(answered);
    Frames(6, 0.02f);
    EXPECT_TRUE(answered);
}

TEST_F(RemoteConfigTest, FailedFetchesKeepTheDefaults) {
    // The first case has a good file but the fetch is switched to fail; the second lacks its
    // closing brace; the third is valid JSON but not an object.
    struct Case {
        const char* what;
        bool fetchFails;
        const char* file;
    } cases[] = {
        {"switched off", true, R"({"ads_interval": 40})"},
        {"damaged values", false, R"({"ads_interval": 40)"},
        {"values not an object", false, "[40]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set on every pass, so the switch from the first case is off again and the later ones
        // fail through their file alone.
        Settings::Mutable().remoteConfigFetchFails = c.fetchFails;
        dir.Write("remote_config.json", c.file);
        LogCapture log;
        auto r = FetchAndActivate();
        EXPECT_EQ(r.status, FetchStatus::Failure);
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(RemoteConfig::LastFetchStatus(), FetchStatus::Failure);
        EXPECT_EQ(RemoteConfig::GetValue("ads_interval").LongValue(), 25);
        EXPECT_TRUE(RemoteConfig::GetValue("resume_ads").BooleanValue());
    }
}

TEST_F(RemoteConfigTest, NoValuesFileIsASuccessfulFetchWithNothingNew) {
    auto r = FetchAndActivate();
    EXPECT_EQ(r.status, FetchStatus::Success);
    EXPECT_EQ(RemoteConfig::GetValue("ads_interval").LongValue(), 25);
    // A key with neither a remote value nor a default still gives a value: source Static, 0 as a
    // number and empty as text.
    EXPECT_EQ(RemoteConfig::GetValue("unknown").Source(), ValueSource::Static);
    EXPECT_EQ(RemoteConfig::GetValue("unknown").LongValue(), 0);
    EXPECT_EQ(RemoteConfig::GetValue("unknown").StringValue(), "");
}

TEST_F(RemoteConfigTest, ValuesReadAsEachKindOrFallBack) {
    dir.Write("remote_config.json", R"({"n": 40, "s": "12", "t": "TRUE", "f": 2.5, "b": true, "junk": "abc",
                                        "o": {"a": 1}, "w": 30.0})");
    // Only "junk" and "o" get a default here, so their failed reads below return 7 and 3, while
    // "f" has none and returns 0.
    RemoteConfig::SetDefaults({{"junk", 7}, {"o", 3}});
    FetchAndActivate();
    auto v = [](const char* key) { return RemoteConfig::GetValue(key); };
    EXPECT_EQ(v("n").LongValue(), 40);
    EXPECT_EQ(v("n").DoubleValue(), 40.0);
    EXPECT_EQ(v("n").StringValue(), "40");
    // Text converts when all of it fits the kind asked for: "12" reads as 12 and "TRUE" as true
    // whatever its case. 30.0 has no fraction, so it reads as a whole number.
    EXPECT_EQ(v("s").LongValue(), 12);
    EXPECT_TRUE(v("t").BooleanValue());
    EXPECT_EQ(v("f").DoubleValue(), 2.5);
    EXPECT_EQ(v("w").LongValue(), 30);
    EXPECT_EQ(v("b").StringValue(), "true");
    // Capturing starts after the readable values, so the count of 3 belongs to the reads of "f",
    // "junk" and "o" that follow.
    LogCapture log;
    EXPECT_EQ(v("f").LongValue(), 0) << "a fraction is no whole number and there is no default";
    EXPECT_EQ(v("junk").LongValue(), 7) << "unreadable remote value: the default";
    EXPECT_EQ(v("o").LongValue(), 3);
    EXPECT_EQ(log.Count("cannot be read"), 3u);
}
