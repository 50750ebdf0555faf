/*
 * Checks that events from the analytics, GameAnalytics and attribution services end up in one
 * shared log, kept both as JSON lines in a file and as records in memory. A test calls the
 * services, then reads the file back through Lines or asks EventLog. Covered are the shape of a
 * line, appending across runs, dropped events and the choice of file name. The dependency check is
 * tested here too, and it answers through a callback on a later frame.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/GameAnalytics.h"
#include "engine/platform/SocialNetwork.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace Engine;
using Engine::Testing::PlatformTest;

namespace {

class AnalyticsTest : public PlatformTest {
protected:
    // Reads the file afresh on each call. Parsing is told not to throw: a bad line fails the test
    // and shows its text, but is still added, so the count stays that of the file. A file that
    // does not exist gives an empty list, which the tests for dropped events accept as nothing
    // written.
    std::vector<nlohmann::json> Lines() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir.Path() / "analytics.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << line;
            lines.push_back(j);
        }
        return lines;
    }
};

}  // namespace

TEST_F(AnalyticsTest, EveryServiceWritesOneJsonObjectPerLine) {
    // The two start calls write nothing themselves: seven events follow and seven lines are
    // expected.
    GameAnalytics::Initialize();
    Attribution::Start("token");
    Analytics::LogEvent("ad_rw_clicked", {{"place", "WinBonusGems"}});
    Analytics::LogEvent("start_level_3");
    GameAnalytics::AddProgressionEvent(ProgressionStatus::Complete, "3");
    GameAnalytics::AddDesignEvent("win_level_3");
    Attribution::TrackEvent("interstitial_displayed", {{"n", 2}});
    Attribution::TrackAdRevenue("LocalMediation", 0.002, "USD", {{"ad_type", "interstitial"}});
    // The line break in the name has to be escaped, or it would split the object over two lines.
    // The lone 0xff byte is not valid UTF-8 and must not keep the event from being written.
    Analytics::LogEvent("odd \"name\"\n", {{"value", 0.5}, {"bad utf8", "\xff"}});

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 7u);
    for (const auto& l : lines) {
        ASSERT_TRUE(l.is_object());
        EXPECT_TRUE(l["service"].is_string());
        EXPECT_TRUE(l["name"].is_string());
        EXPECT_TRUE(l["params"].is_object());
        EXPECT_GT(l["time"].get<double>(), 1.7e9);
    }
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[0]["name"], "ad_rw_clicked");
    EXPECT_EQ(lines[0]["params"]["place"], "WinBonusGems");
    EXPECT_TRUE(lines[1]["params"].empty());
    EXPECT_EQ(lines[2]["service"], "gameanalytics");
    EXPECT_EQ(lines[2]["params"]["status"], "Complete");
    EXPECT_EQ(lines[2]["params"]["progression01"], "3");
    EXPECT_EQ(lines[3]["name"], "win_level_3");
    EXPECT_EQ(lines[4]["service"], "attribution");
    EXPECT_EQ(lines[4]["params"]["n"], 2);
    // Ad revenue becomes an ordinary event, with the amount and currency placed beside the
    // caller's own parameters.
    EXPECT_EQ(lines[5]["name"], "ad_revenue");
    EXPECT_EQ(lines[5]["params"]["revenue"], 0.002);
    EXPECT_EQ(lines[5]["params"]["currency"], "USD");
    EXPECT_EQ(lines[5]["params"]["ad_type"], "interstitial");
    EXPECT_EQ(lines[6]["name"], "odd \"name\"\n");

    EXPECT_EQ(EventLog::Find("analytics", "ad_rw_clicked").size(), 1u);
    EXPECT_EQ(EventLog::Records().size(), 7u);
}

TEST_F(AnalyticsTest, LinesAreAppendedAcrossRuns) {
    Analytics::LogEvent("first");
    Platform::Reset();  // the next run
    Analytics::LogEvent("second");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["name"], "second");
}

// Services that are not started drop the event with a log message, which gives the two counted
// here. Switching collection off drops it as well, and neither way leaves a line or a record.
TEST_F(AnalyticsTest, ServicesThatAreNotStartedDropEvents) {
    LogCapture log;
    GameAnalytics::AddDesignEvent("early");
    Attribution::TrackEvent("early");
    EXPECT_EQ(log.Count("dropped"), 2u);
    Analytics::SetCollectionEnabled(false);
    Analytics::LogEvent("not collected");
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(EventLog::Records().empty());
}

TEST_F(AnalyticsTest, TheServiceCanBeMadeToThrow) {
    Settings::Mutable().analyticsThrows = true;
    // The exception has to reach the caller, with nothing written for the event.
    EXPECT_THROW(Analytics::LogEvent("x"), std::runtime_error);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AnalyticsTest, DependencyCheckAnswersOnALaterFrame) {
    for (bool available : {true, false}) {
        Settings::Mutable().servicesAvailable = available;
        // The optional keeps "no answer yet" apart from an answer of false, which the second round
        // expects.
        std::optional<bool> answer;
        Analytics::CheckAndFixDependenciesAsync([&](bool a) { answer = a; });
        EXPECT_FALSE(answer);
        Frames(1);
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, available);
    }
}

TEST_F(AnalyticsTest, ChosenFileNameIsUsed) {
    Settings::Mutable().analyticsFile = "events.jsonl";
    SocialNetwork::Init();
    Analytics::LogEvent("x");
    // The setting changes the name only; the file still lies in the data folder.
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "events.jsonl"));
    EXPECT_TRUE(SocialNetwork::IsInitialized());
}
