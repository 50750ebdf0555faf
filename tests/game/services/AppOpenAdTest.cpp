/*
 * Tests what happens when the player leaves the app and returns, how the app-open ad is loaded,
 * shown and closed, and how the connectivity check behaves. ReturnTest adds the controller lookup
 * and a leave-and-return step to the booted game of AdsTest; ConnectivityTest builds on it with
 * the internet switched on. A returning player gets an interstitial, not the app-open ad, and it
 * gets past the time caps through Config's isAoa flag, which one ad uses up. The tests set Config
 * or Profile flags, run game time, then read the logs, the flags or the ad overlay.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/AppOpenAd.h"
#include "game/core/boot/LoadingUi.h"
#include "game/profile/Profile.h"
#include "game/services/AppOpenAdController.h"
#include "tests/game/services/AdsFixture.h"
#include "tests/support/TestHttpServer.h"

using namespace Vexlore;
using Vexlore::Testing::AdsTest;
using Vexlore::Testing::GameHarness;
using Vexlore::Testing::HarnessOptions;

namespace {
class ReturnTest : public AdsTest {
protected:
    AppOpenAdController* controller() { return Engine::FindObjectOfType<AppOpenAdController>(); }
    // The app goes to the background and comes back; then a second passes.
    void LeaveAndComeBack() {
        game->World().SetPaused(true);
        game->World().SetPaused(false);
        game->Seconds(1);
    }
};
}  // namespace

TEST_F(ReturnTest, ComingBackShowsAnInterstitialThroughTheOneShotPass) {
    // Without this the return shows nothing; the table further down has that case as "not played
    // yet".
    Profile::SetIsPlayed(true);
    ASSERT_FALSE(Ads::CanShowInterstitial()) << "the caps alone would refuse it";
    LeaveAndComeBack();
    EXPECT_TRUE(game->Log().Contains("App State changed to : Background"));
    EXPECT_TRUE(game->Log().Contains("App State changed to : Foreground"));
    EXPECT_EQ(Places("ad_fs_shown"), (std::vector<std::string>{"level_1_AOA"}));
    EXPECT_EQ(Count("attribution", "af_inters_ad_eligible"), 1u);
    EXPECT_FALSE(config()->isAoa) << "the pass is used";
}

TEST_F(ReturnTest, TheMediationServiceIsToldOfPauseAndResume) {
    game->World().SetPaused(true);
    EXPECT_TRUE(Engine::AdMediation::Paused());
    game->World().SetPaused(false);
    EXPECT_FALSE(Engine::AdMediation::Paused());
}

TEST_F(ReturnTest, NothingShowsWhenComingBackFromABannerTapOrWhenItShouldNot) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // Each row turns one condition against the ad while the rest stay favourable, so each is shown
    // to be enough by itself.
    const Case cases[] = {
        {"not played yet", [] { Profile::SetIsPlayed(false); }},
        {"banner tapped", [this] { config()->bannerClicked = true; }},
        {"loading", [this] { config()->isLoading = true; }},
        {"resume ads off", [this] { config()->resume_ads = false; }},
        {"app-open ad on screen", [this] { controller()->isAoaOpening = true; }},
        {"rewarded video on screen", [] { Ads::ShowRewardedVideo("UsingCard", [](RewardedVideoState) {}); }},
    };
    for (const Case& c : cases) {
        // Puts back what earlier rows changed. bannerClicked is not reset here because the return
        // that it blocks clears it, as the last check of this test confirms.
        Profile::SetIsPlayed(true);
        config()->isLoading = false;
        config()->resume_ads = true;
        controller()->isAoaOpening = false;
        c.arrange();
        LeaveAndComeBack();
        ASSERT_TRUE(AdGone()) << c.what;
        game->Seconds(1);
        EXPECT_TRUE(Places("ad_fs_shown").empty()) << c.what;
        // A blocked return must not leave the pass set, or a later interstitial would slip past
        // the caps with it.
        EXPECT_FALSE(config()->isAoa) << c.what;
    }
    EXPECT_FALSE(config()->bannerClicked) << "the tap is forgotten once it stopped one";
}

TEST_F(ReturnTest, TheFirstLaunchShowsNoAppOpenAdUnlessAllowed) {
    AppOpenAdController* c = controller();
    ASSERT_TRUE(Profile::FirstAoa());
    c->LoadAppOpenAd();
    ASSERT_TRUE(game->RunUntil([c] { return c->loadAdComplete; }, 2));
    EXPECT_TRUE(game->Log().Contains("App open ad loaded with response : "));
    config()->isLoading = true;
    c->ShowAppOpenAd();
    game->Seconds(0.5f);
    EXPECT_FALSE(Engine::AdOverlay::Current()) << "first launch with show_open_ads_first_open off";
    EXPECT_FALSE(Profile::FirstAoa()) << "the next launch is not the first";
    EXPECT_TRUE(game->Log().Contains("show open ads first open: False"));

    // The test asks for no new load in between: the refused call has used up the first launch but
    // not the loaded ad.
    c->ShowAppOpenAd();  // as on the next launch
    ASSERT_TRUE(game->RunUntil([] { return Engine::AdOverlay::Current().has_value(); }, 2));
    EXPECT_EQ(Engine::AdOverlay::Current()->kind, Engine::AdKind::AppOpen);
    EXPECT_TRUE(game->Log().Contains("Showing app open ad."));
    game->Frame();
    EXPECT_TRUE(c->isAoaOpening);
    ASSERT_TRUE(AdGone());
    game->Frames(2);
    EXPECT_FALSE(c->isAoaOpening);
    EXPECT_TRUE(game->Log().Contains("App open ad full screen content closed."));
    // One impression is reported to two services under different labels: "Open Ads" for analytics
    // and "AppOpenAd" for attribution. back() picks the latest record, since other ads may have
    // logged theirs before.
    auto paid = Engine::EventLog::Find("analytics", "ad_impression");
    ASSERT_FALSE(paid.empty());
    EXPECT_EQ(paid.back().params["ad_format"], "Open Ads");
    EXPECT_EQ(paid.back().params["ad_unit_name"], "local-source-1");
    EXPECT_DOUBLE_EQ(paid.back().params["value"].get<double>(), 0.002);
    EXPECT_EQ(Engine::EventLog::Find("attribution", "ad_revenue").back().params["ad_type"], "AppOpenAd");

    config()->isLoading = false;
    c->ShowAppOpenAd();
    EXPECT_TRUE(game->Log().Contains("App open ad is not ready yet.")) << "a shown ad is spent";
}

TEST_F(ReturnTest, ClosingTheAppOpenAdFinishesTheLoadingBar) {
    AppOpenAdController* c = controller();
    Profile::SetFirstAoa(false);
    Engine::GameObject* go = Engine::GameObject::Create("Bar");
    auto* ui = go->AddComponent<LoadingUi>();
    // With a value this large the bar should not fill by itself during the test, so isLoading
    // turning false points to the closed ad.
    ui->fakeLoadTime = 100;
    config()->isLoading = true;
    c->LoadAppOpenAd();
    // Called right after the load starts, without waiting for loadAdComplete as the test above
    // does, so it has to cope with an ad that is still on its way.
    c->ShowAppOpenAdWithDelay(ui);
    ASSERT_TRUE(game->RunUntil([] { return Engine::AdOverlay::Current().has_value(); }, 2));
    EXPECT_FALSE(c->loadAdComplete) << "taken by the show";
    ASSERT_TRUE(AdGone());
    game->Seconds(1.2f);
    EXPECT_FALSE(config()->isLoading) << "JoinGame ran the bar to its end";
}

namespace {
class ConnectivityTest : public ReturnTest {
protected:
    // SetUp calls Options on the finished object, so this override takes effect before the game
    // boots.
    HarnessOptions Options() override {
        HarnessOptions o = Vexlore::Testing::ShellOptions();
        o.internet = true;
        return o;
    }
};
}  // namespace

TEST_F(ConnectivityTest, LosingAndRegainingTheConnectionAsksForABanner) {
    EXPECT_TRUE(config()->internetConnected);
    EXPECT_TRUE(game->Log().Contains("Internet Available!"));
    EXPECT_TRUE(game->Log().Contains("Internet is available."));
    const std::string url = Engine::Settings::Get().internetCheckUrl;

    // The .invalid domain is reserved and never resolves, so the request fails before any HTTP
    // answer: a connection error, not a protocol error.
    Engine::Settings::Mutable().internetCheckUrl = "https://offline.invalid/";
    game->ClearLog();
    // This has to cover one more round of the check loop; the log was cleared so that only new
    // lines can match.
    game->Seconds(10.5f);
    EXPECT_FALSE(config()->internetConnected);
    EXPECT_TRUE(game->Log().Contains("Connection error: "));
    EXPECT_TRUE(game->Log().Contains("Internet is not available."));

    Engine::Settings::Mutable().internetCheckUrl = url;
    game->ClearLog();
    game->Seconds(10.5f);
    EXPECT_TRUE(config()->internetConnected);
    EXPECT_TRUE(game->Log().Contains("Internet is available."));
    // LoadBanner writes this line when the banner is already there, so it proves the call without
    // needing a new load.
    EXPECT_TRUE(game->Log().Contains("Banner Ready: True")) << "the banner was asked for";
}

TEST_F(ConnectivityTest, AServerErrorIsAProtocolError) {
    // Here the server is reached but answers with status 503, so the failure is logged as a
    // protocol error; the game counts as offline all the same.
    Vexlore::Testing::TestHttpServer failing(503);
    Engine::Settings::Mutable().internetCheckUrl = failing.Url();
    game->ClearLog();
    game->Seconds(10.5f);
    EXPECT_TRUE(game->Log().Contains("Protocol error: "));
    EXPECT_FALSE(config()->internetConnected);
}

TEST_F(ConnectivityTest, TheLoopRestsWhileNotAllowed) {
    controller()->canAction = false;
    game->ClearLog();
    // The tests above see a check within 10.5 s, so 25 s would cover at least two. "Internet is"
    // matches both the available and the not available line.
    game->Seconds(25);
    EXPECT_FALSE(game->Log().Contains("Internet is"));
}
