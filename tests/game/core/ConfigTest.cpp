/*
 * Checks where the settings come from and how start-up proceeds. Defaults hold from the first
 * Config::Instance(), and a fetch that completes some frames later replaces the keys it brings.
 * The tests write the remote JSON, or make the fetch fail, before that first call and then run
 * frames to let the result arrive. The interstitial caps are read through static functions and
 * follow ads_interval, except the first one. Config::Init is separate from the fetch and leads to
 * the ads starting one frame later.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/platform/RemoteConfig.h"
#include "game/core/boot/Config.h"
#include "tests/game/core/ShellFixture.h"

using namespace Vexlore;
using Vexlore::Testing::ShellTest;

namespace {
class ConfigTest : public ShellTest {
protected:
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Config can read it. A second call replaces the content.
    void WriteRemote(const std::string& json) { std::ofstream(folder_ / "remote_config.json") << json; }
};
}  // namespace

TEST_F(ConfigTest, DefaultsApplyFromTheStart) {
    Config* c = Config::Instance();
    EXPECT_FLOAT_EQ(c->ads_interval, 25);
    EXPECT_TRUE(c->resume_ads);
    EXPECT_TRUE(c->rating_popup);
    EXPECT_TRUE(c->show_open_ads);
    EXPECT_FALSE(c->show_open_ads_first_open);
    EXPECT_TRUE(c->show_mrec);
    EXPECT_EQ(Engine::RemoteConfig::GetValue("ads_interval").LongValue(), 25)
        << "also the service's defaults";
    EXPECT_FALSE(Engine::RemoteConfig::GetValue("show_open_ads_first_open").BooleanValue());
    EXPECT_FLOAT_EQ(Config::InterstitialCappingTime(), 25);
    // The first cap has its own value of 45 and stays there when ads_interval changes.
    EXPECT_FLOAT_EQ(Config::FirstInterstitialCappingTime(), 45);
    EXPECT_FLOAT_EQ(Config::InterstitialRewardedVideoCappingTime(), 25);
    EXPECT_TRUE(Config::BannerEnabled());
    EXPECT_EQ(Config::MediationAppKey(), "vexlore-local");
}

TEST_F(ConfigTest, FetchedValuesReplaceTheDefaultsWhenTheyArrive) {
    WriteRemote(R"({"ads_interval": 40, "resume_ads": false, "rating_popup": false, "show_open_ads": false,
                    "show_open_ads_first_open": true, "show_mrec": false})");
    Config* c = Config::Instance();
    EXPECT_FLOAT_EQ(c->ads_interval, 25) << "nothing waits for the fetch";
    Frames(5);
    EXPECT_FLOAT_EQ(c->ads_interval, 40);
    EXPECT_FALSE(c->resume_ads);
    EXPECT_FALSE(c->rating_popup);
    EXPECT_FALSE(c->show_open_ads);
    EXPECT_TRUE(c->show_open_ads_first_open);
    EXPECT_FALSE(c->show_mrec);
    EXPECT_FLOAT_EQ(Config::InterstitialCappingTime(), 40);
    EXPECT_FLOAT_EQ(Config::InterstitialRewardedVideoCappingTime(), 40);
    EXPECT_FLOAT_EQ(Config::FirstInterstitialCappingTime(), 45) << "not remotely configured";
    EXPECT_TRUE(log_.Contains("Remote data loaded and ready for use. Last fetch time "));
}

TEST_F(ConfigTest, AKeyTheServerDoesNotHaveKeepsItsDefault) {
    WriteRemote(R"({"ads_interval": 30})");
    Config* c = Config::Instance();
    Frames(5);
    EXPECT_FLOAT_EQ(c->ads_interval, 30);
    EXPECT_TRUE(c->resume_ads);
    EXPECT_FALSE(c->show_open_ads_first_open);
}

TEST_F(ConfigTest, AFailedFetchLogsAndKeepsTheDefaults) {
    // A valid file with another value is present, so the 25 below can come only from the failed
    // fetch.
    WriteRemote(R"({"ads_interval": 40})");
    Engine::Settings::Mutable().remoteConfigFetchFails = true;
    Config* c = Config::Instance();
    Frames(5);
    EXPECT_FLOAT_EQ(c->ads_interval, 25);
    EXPECT_FLOAT_EQ(Config::InterstitialCappingTime(), 25);
    EXPECT_TRUE(log_.Contains("FetchComplete was unsuccessful\nLastFetchStatus: Failure"));
}

TEST_F(ConfigTest, InitMovesOnOnceAndStartsTheAdsOnTheNextFrame) {
    int adsInits = 0;
    ShellLinks::Get().initAds = [&] { ++adsInits; };
    Config* c = Config::Instance();
    Frame();
    // A frame without Init changes nothing; the state waits for the call.
    EXPECT_EQ(c->_state, Config::State::None);
    Config::Init();
    EXPECT_EQ(c->_state, Config::State::Initializing);
    EXPECT_FALSE(Config::Initialized());
    EXPECT_EQ(adsInits, 0);
    Frame();
    EXPECT_TRUE(Config::Initialized());
    EXPECT_EQ(adsInits, 1);
    // The component switches itself off once done, so further frames cannot start the ads again,
    // and the second Init below is ignored.
    EXPECT_FALSE(c->enabled());
    Config::Init();
    Frames(3);
    EXPECT_EQ(c->_state, Config::State::Initialized);
    EXPECT_EQ(adsInits, 1);
}

TEST_F(ConfigTest, EveryRunStartsFromTheDefaultCaps) {
    Config::SetInterstitialCappingTime(40);
    // The old world is torn down before the new one is built. Assigning directly would construct
    // the new one while the old still exists.
    world_.reset();
    world_ = std::make_unique<Engine::WorldScope>();
    // The cap is back at 25 without Config::Instance() being called in the new world.
    EXPECT_FLOAT_EQ(Config::InterstitialCappingTime(), 25);
}
