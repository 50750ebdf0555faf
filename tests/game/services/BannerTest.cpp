/*
 * Covers the banner from load to tap: when it is shown, which switches stop it, and how it
 * recovers from a failed or early request. The tests compare what Ads believes with what
 * AdMediation has on screen, and read the log for the reason. Tests that suit the default boot use
 * the AdsTest fixture, which already has a banner on screen; the AdsBanner tests build their own
 * GameHarness, because a failing or slow service has to be set up before the boot.
 */
#include <gtest/gtest.h>

#include "engine/platform/AdMediation.h"
#include "tests/game/services/AdsFixture.h"

using namespace Vexlore;
using Vexlore::Testing::AdsTest;
using Vexlore::Testing::GameHarness;
using Vexlore::Testing::HarnessOptions;

TEST_F(AdsTest, TheBannerLoadedAtTheEndOfLoadingIsShown) {
    EXPECT_TRUE(ads()->BannerReady());
    EXPECT_TRUE(ads()->IsBannerDisplaying());
    EXPECT_TRUE(Engine::AdMediation::IsBannerVisible());
    const auto& log = game->Log();
    EXPECT_EQ(log.Count("load banner"), 2u) << "\"load banner\" and \"load banner event\"";
    EXPECT_TRUE(log.Contains("load banner event"));
    EXPECT_TRUE(log.Contains("Banner Ready: True"));
    EXPECT_TRUE(log.Contains("Show banner"));
    EXPECT_EQ(Count("analytics", "ad_bn_shown"), 1u);

    std::vector<bool> told;
    // Adding a listener does not report the current state: the banner is already on screen, yet
    // the first value told is false, from HideBanner. The lambda holds a reference to told, so it
    // has to be removed before told goes out of scope; the second HideBanner shows that removal
    // works.
    const int id = ads()->AddBannerListener([&](bool shown) { told.push_back(shown); });
    ads()->HideBanner();
    EXPECT_FALSE(ads()->IsBannerDisplaying());
    EXPECT_FALSE(Engine::AdMediation::IsBannerVisible());
    EXPECT_TRUE(log.Contains("Hide banner"));
    ads()->ShowBanner();
    ads()->RemoveBannerListener(id);
    ads()->HideBanner();
    EXPECT_EQ(told, (std::vector<bool>{false, true}));

    game->ClearLog();
    ads()->LoadBanner();
    EXPECT_TRUE(game->Log().Contains("Banner Ready: True")) << "a ready banner is not loaded again";
    EXPECT_FALSE(game->Log().Contains("load banner"));
}

TEST_F(AdsTest, TheSwitchesStopTheBanner) {
    ads()->HideBanner();
    ads()->BannerAllowed = false;
    ads()->ShowBanner();
    EXPECT_TRUE(game->Log().Contains("Banner allowed: False"));
    EXPECT_FALSE(ads()->IsBannerDisplaying());

    // The first switch is put back so that the refusals below can come only from the Config one.
    ads()->BannerAllowed = true;
    Config::SetBannerEnabled(false);
    ads()->ShowBanner();
    EXPECT_TRUE(game->Log().Contains("Can Show Banner: False"));
    ads()->LoadBanner();
    EXPECT_TRUE(game->Log().Contains("Banner Enabled: False"));
    EXPECT_FALSE(ads()->IsBannerDisplaying());
}

TEST_F(AdsTest, ATappedBannerIsRemembered) {
    ASSERT_TRUE(Engine::AdMediation::ClickBanner());
    game->Seconds(0.2f);
    // This flag is what keeps an interstitial from showing when the player comes back from the
    // tap.
    EXPECT_TRUE(config()->bannerClicked);
    EXPECT_EQ(Count("analytics", "ad_bn_clicked"), 1u);
}

TEST(AdsBanner, AFailedLoadLeavesTheBannerNotReady) {
    HarnessOptions o = Vexlore::Testing::ShellOptions();
    o.settings = {{"bannerFails", true}};
    GameHarness game(o);
    ASSERT_TRUE(game.BootToGameplay());
    game.Seconds(0.5f);
    Ads* ads = Ads::Instance();
    EXPECT_FALSE(ads->BannerReady());
    EXPECT_FALSE(ads->IsBannerDisplaying());
    EXPECT_TRUE(game.Log().Contains("load banner fail"));
    EXPECT_EQ(Engine::EventLog::Find("analytics", "ad_bn_failed").size(), 1u);

    // Changing the setting in the running game takes effect on the next load, with no new boot.
    Engine::Settings::Mutable().bannerFails = false;
    ads->LoadBanner();
    game.Seconds(0.5f);
    EXPECT_TRUE(ads->IsBannerDisplaying()) << "a later load can still succeed";
}

// Slow services and no internet: the Loading scene asks for the banner before the mediation is up.
// The request is kept and made once ads are initialised; offline, nothing else would ask again.
TEST(AdsBanner, ABannerAskedForBeforeAdsStartIsLoadedOnceTheyHave) {
    HarnessOptions o = Vexlore::Testing::ShellOptions();
    o.serviceDelaySeconds = 3;
    GameHarness game(o);
    ASSERT_TRUE(game.BootToGameplay());
    EXPECT_FALSE(Engine::AdMediation::IsInitialized()) << "the banner must be asked for first";
    EXPECT_TRUE(game.Log().Contains("Banner asked for before ads are initialised"));
    ASSERT_TRUE(game.RunUntil([] { return Engine::AdMediation::IsInitialized(); }, 30));
    ASSERT_TRUE(game.RunUntil([] { return Ads::Instance()->IsBannerDisplaying(); }, 10));
    EXPECT_TRUE(Engine::AdMediation::IsBannerVisible());
    // Rules out the reconnect path, which also asks for a banner, so the banner on screen comes
    // from the kept request.
    EXPECT_FALSE(Config::Instance()->internetConnected);
}
