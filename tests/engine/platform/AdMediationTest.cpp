/*
 * Drives the ad mediation service frame by frame and compares the text log of its callbacks with
 * what each step should cause. The service queues its callbacks, so a test makes a call, runs
 * Frames to let them arrive in an AdRecorder, and empties the log with Take. AdOverlay tells which
 * full-screen ad is open, and its Watch, Close and Click play the part of the player. Settings
 * decide whether an ad is ready, fails or answers itself, so they are changed before the step they
 * should affect.
 */
#include <gtest/gtest.h>

#include "engine/platform/AdMediation.h"
#include "engine/platform/AdOverlay.h"
#include "tests/engine/platform/AdRecorder.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace Engine;
using Engine::Testing::AdRecorder;
using Engine::Testing::PlatformTest;
using Calls = std::vector<std::string>;

namespace {

class AdMediationTest : public PlatformTest {
protected:
    // The recorder is made new for each test, after the base set-up, so its logs start empty.
    void SetUp() override {
        PlatformTest::SetUp();
        rec = std::make_unique<AdRecorder>();
    }
    // Brings the service to the initialized state and throws away the start-up calls, so that a
    // test's first Take holds only what the test caused. A failed ASSERT in here leaves this
    // helper, not the calling test.
    void Init() {
        AdMediation::Init("key");
        Frames(1);
        ASSERT_TRUE(AdMediation::IsInitialized());
        rec->Take();
    }
    // The handlers it installs keep its address, so it has to stay alive while frames can still
    // deliver a callback.
    std::unique_ptr<AdRecorder> rec;
};

}  // namespace

TEST_F(AdMediationTest, InitAnswersOnALaterFrameAndOffersARewardedVideo) {
    AdMediation::Init("key");
    // Init only queues its answer: neither the flag nor the log changes until a frame has run.
    EXPECT_FALSE(AdMediation::IsInitialized());
    EXPECT_TRUE(rec->calls.empty());
    Frames(1);
    EXPECT_EQ(rec->Take(), (Calls{"init", "rw available"}));
    EXPECT_TRUE(AdMediation::IsRewardedVideoAvailable());
}

TEST_F(AdMediationTest, RewardedWatchedClosedEarlyAndFailed) {
    Init();
    // A "|" in the expected list stands for a frame boundary noted by the loop below. The watched
    // case reads: three calls in the frame that opens the video, three in the frame after the
    // answer, and "rw available" one frame later.
    struct Case {
        const char* what;
        bool fails;
        bool watch;
        Calls expected;
    } cases[] = {
        {"watched",
         false,
         true,
         {"rw unavailable", "rw opened", "impression:rewarded_video", "|", "rw ended",
          "rw rewarded:WinBonusGems", "rw closed", "|", "rw available"}},
        {"closed early",
         false,
         false,
         {"rw unavailable", "rw opened", "impression:rewarded_video", "|", "rw closed", "|", "rw available"}},
        {"fails to show", true, false, {"rw show failed:show failed (rewardedFails is on)", "|", "|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Settings::Mutable().rewardedFails = c.fails;
        ASSERT_TRUE(AdMediation::IsRewardedVideoAvailable());
        AdMediation::ShowRewardedVideo("WinBonusGems");
        // The show call itself uses up the video, before a callback has been delivered.
        EXPECT_FALSE(AdMediation::IsRewardedVideoAvailable()) << "one video at a time";
        Frames(1);
        if (!c.fails) {
            auto shown = AdOverlay::Current();
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->kind, AdKind::Rewarded);
            EXPECT_EQ(shown->placement, "WinBonusGems");
            Frames(5);  // it waits for the player
            EXPECT_TRUE(AdOverlay::Current());
            // Both answers take the ad off the overlay at once, while their callbacks wait for the
            // next frame. Only Watch leads to the reward.
            EXPECT_TRUE(c.watch ? AdOverlay::Watch() : AdOverlay::Close());
            EXPECT_FALSE(AdOverlay::Current());
        } else {
            EXPECT_FALSE(AdOverlay::Current());
        }
        // Noting the boundary makes the comparison fix the frame in which a callback arrives, not
        // just the order.
        rec->calls.push_back("|");
        Frames(1);
        rec->calls.push_back("|");
        Frames(1);
        EXPECT_EQ(rec->Take(), c.expected);
        EXPECT_TRUE(AdMediation::IsRewardedVideoAvailable());
    }
    // Two and not three, because the case that fails to show makes no impression. Take does not
    // empty this list, so it spans the whole loop.
    ASSERT_EQ(rec->impressions.size(), 2u);
    const auto& imp = rec->impressions[0];
    EXPECT_EQ(imp.mediation, AdMediation::MediationName());
    EXPECT_FALSE(imp.adNetwork.empty());
    EXPECT_EQ(imp.placement, "WinBonusGems");
    EXPECT_DOUBLE_EQ(imp.revenue, Settings::Get().impressionRevenue);
    EXPECT_EQ(imp.currency, "USD");
}

TEST_F(AdMediationTest, ReadinessFollowsTheSettings) {
    EXPECT_FALSE(AdMediation::IsRewardedVideoAvailable()) << "not before init";
    Settings::Mutable().rewardedReady = false;
    AdMediation::Init("key");
    Frames(1);
    EXPECT_EQ(rec->Take(), (Calls{"init", "rw unavailable"}));
    EXPECT_FALSE(AdMediation::IsRewardedVideoAvailable());
    // With no video ready, the show is answered by the failure callback on the next frame.
    AdMediation::ShowRewardedVideo("UsingCard");
    Frames(1);
    EXPECT_EQ(rec->Take(), (Calls{"rw show failed:no rewarded video available"}));
    Settings::Mutable().rewardedReady = true;
    // Availability follows the setting at once, with no new Init and no frame in between.
    EXPECT_TRUE(AdMediation::IsRewardedVideoAvailable());

    Settings::Mutable().interstitialReady = false;
    AdMediation::LoadInterstitial();
    Frames(1);
    EXPECT_EQ(rec->Take(), (Calls{"fs load failed:No fill (interstitialReady is off)"}));
    EXPECT_FALSE(AdMediation::IsInterstitialReady());
    Settings::Mutable().interstitialReady = true;
    AdMediation::LoadInterstitial();
    AdMediation::LoadInterstitial();  // the load under way answers for both
    Frames(1);
    EXPECT_EQ(rec->Take(), (Calls{"fs ready"}));
    EXPECT_TRUE(AdMediation::IsInterstitialReady());
}

TEST_F(AdMediationTest, InterstitialShownClosedAndUsedUp) {
    Init();
    AdMediation::LoadInterstitial();
    Frames(1);
    rec->Take();
    AdMediation::ShowInterstitial("FS25");
    // As with the rewarded video, the show call uses up the ad, not the callback that follows.
    EXPECT_FALSE(AdMediation::IsInterstitialReady());
    Frames(1);
    EXPECT_EQ(rec->Take(), (Calls{"fs opened", "fs show succeeded", "impression:interstitial"}));
    ASSERT_TRUE(AdOverlay::Current());
    EXPECT_EQ(AdOverlay::Current()->kind, AdKind::Interstitial);
    // Both actions come before the next frame, and their callbacks are delivered in the order of
    // the actions.
    AdOverlay::Click();
    AdOverlay::Watch();  // same as closing, for an interstitial
    Frames(1);
    EXPECT_EQ(rec->Take(), (Calls{"fs clicked", "fs closed"}));

    // The one loaded interstitial was spent above, so there is nothing to open until the next
    // load.
    AdMediation::ShowInterstitial("FS25");
    Frames(1);
    EXPECT_EQ(rec->Take(), (Calls{"fs show failed:no interstitial loaded"}));

    // This setting spoils the show and not the load, so "fs ready" still arrives. Both calls are
    // in one list because Take is not called between them.
    Settings::Mutable().interstitialFails = true;
    AdMediation::LoadInterstitial();
    Frames(1);
    AdMediation::ShowInterstitial("FS25");
    Frames(1);
    EXPECT_EQ(rec->Take(), (Calls{"fs ready", "fs show failed:show failed (interstitialFails is on)"}));
    // A failed show must not leave the overlay occupied, or later ads could not open.
    EXPECT_FALSE(AdOverlay::Busy());
}

TEST_F(AdMediationTest, OneFullScreenAdAtATime) {
    Init();
    AdMediation::LoadInterstitial();
    Frames(1);
    // Both shows are requested before a frame runs: the first one wins and the second ends in its
    // failure callback. The log also holds the calls of the rewarded video, so the failure is
    // searched for instead of comparing the whole list.
    AdMediation::ShowRewardedVideo("Add3Key");
    AdMediation::ShowInterstitial("FS25");
    Frames(1);
    auto calls = rec->Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "fs show failed:another ad is showing"), calls.end());
    EXPECT_EQ(AdOverlay::Current()->kind, AdKind::Rewarded);
}

TEST_F(AdMediationTest, AutoAnswerForHeadlessPlay) {
    Settings::Mutable().autoAnswerSeconds = 0.5f;
    Init();
    // Neither round calls Watch or Close; the setting answers in place of the player.
    for (auto [answer, watched] :
         {std::pair{AdAutoAnswer::Watch, true}, std::pair{AdAutoAnswer::Close, false}}) {
        Settings::Mutable().adAutoAnswer = answer;
        Frames(1);  // the fresh video becomes available
        rec->Take();
        AdMediation::ShowRewardedVideo("BonusDailyAds");
        Frames(1);
        ASSERT_TRUE(AdOverlay::Current());
        // These 20 frames of 0.02 s make 0.4 s, short of the 0.5 s wait. The 8 below add 0.16 s,
        // which gives 0.56 s and passes it.
        Frames(20, 0.02f);
        EXPECT_TRUE(AdOverlay::Current()) << "0.4 s is not enough";
        Frames(8, 0.02f);
        EXPECT_FALSE(AdOverlay::Current());
        Frames(1);
        auto calls = rec->Take();
        // The reward must be there exactly when the answer was Watch, while "rw closed" comes with
        // both answers.
        EXPECT_EQ(std::find(calls.begin(), calls.end(), "rw rewarded:BonusDailyAds") != calls.end(), watched);
        EXPECT_NE(std::find(calls.begin(), calls.end(), "rw closed"), calls.end());
    }
}

TEST_F(AdMediationTest, BannerLoadsShowsAndFails) {
    // Before Init a load is still answered, with a failure, so the caller is not left waiting.
    AdMediation::LoadBanner();
    Frames(1);
    EXPECT_EQ(rec->Take(), (Calls{"bn load failed:not initialised"}));
    Init();
    AdMediation::LoadBanner();
    Frames(1);
    EXPECT_EQ(rec->Take(), (Calls{"bn loaded"}));
    EXPECT_FALSE(AdMediation::IsBannerVisible());
    // Loading alone does not show the banner. The impression comes after the first display, and
    // the click made before the frame is delivered ahead of it.
    AdMediation::DisplayBanner();
    EXPECT_TRUE(AdMediation::IsBannerVisible());
    EXPECT_TRUE(AdMediation::ClickBanner());
    Frames(1);
    EXPECT_EQ(rec->Take(), (Calls{"bn clicked", "impression:banner"}));
    AdMediation::HideBanner();
    AdMediation::DisplayBanner();
    Frames(1);
    EXPECT_TRUE(rec->Take().empty()) << "one impression per loaded banner";
    AdMediation::HideBanner();
    EXPECT_FALSE(AdMediation::ClickBanner());

    // After the failed load no banner counts as loaded, although an earlier load had succeeded.
    Settings::Mutable().bannerFails = true;
    AdMediation::LoadBanner();
    Frames(1);
    EXPECT_EQ(rec->Take(), (Calls{"bn load failed:No fill (bannerFails is on)"}));
    EXPECT_FALSE(AdMediation::IsBannerLoaded());
}

// None of these calls needs Init or a frame: the value can be read back at once.
TEST_F(AdMediationTest, RecordsWhatTheGameHandsOver) {
    AdMediation::SetUserId("abc");
    AdMediation::SetConsent(true);
    AdMediation::SetMetaData("do_not_sell", "false");
    AdMediation::OnApplicationPause(true);
    EXPECT_EQ(AdMediation::UserId(), "abc");
    EXPECT_TRUE(AdMediation::Consent());
    EXPECT_EQ(AdMediation::MetaData().at("do_not_sell"), "false");
    EXPECT_TRUE(AdMediation::Paused());
}

TEST_F(AdMediationTest, ACallbackThatThrowsDoesNotStopTheOthers) {
    Init();
    // This replaces the recorder's own handler, so "rw opened" is missing from the log. The
    // exception is thrown while a frame delivers callbacks; the ad must open all the same and "rw
    // closed" must still arrive.
    AdMediation::Callbacks().onRewardedOpened = [] { throw std::runtime_error("game bug"); };
    AdMediation::ShowRewardedVideo("x");
    Frames(1);
    EXPECT_TRUE(AdOverlay::Current());
    AdOverlay::Close();
    Frames(1);
    auto calls = rec->Take();
    EXPECT_EQ(calls.back(), "rw closed");
}
