/*
 * Tests when an interstitial may be shown and what follows a request. Three gaps hold it back: 45
 * s from Init, 25 s after the last interstitial closed and 25 s after a watched video; a remote
 * value changes the last two. Setting Config's isAoa lets one request past them, and
 * CanShowInterstitial itself spends that pass, so asking has an effect. A request runs its
 * completion once, whether the ad shows, fails or is refused. Tests that need an ad without the
 * wait set the pass first.
 */
#include <gtest/gtest.h>

#include "engine/platform/AdOverlay.h"
#include "game/core/sound/SoundManager.h"
#include "game/profile/Profile.h"
#include "tests/game/services/AdsFixture.h"

using namespace Vexlore;
using Vexlore::Testing::AdsTest;
using Vexlore::Testing::HarnessOptions;

namespace {
// Asks for an interstitial whose completion counts into `done`.
bool ShowCounted(int& done, const std::string& place = "levelwin_1fs") {
    // done is captured by reference, so it has to outlive the ad. The return value is that of
    // ShowInterstitial and comes before the ad has closed.
    return Ads::ShowInterstitial(place, [&done] { ++done; });
}
}  // namespace

TEST_F(AdsTest, PacingAfterBootAnInterstitialAndAWatchedVideo) {
    // The first one waits 45 s from Init.
    RunTo(initTime + 44.9f);
    // Each gap is checked 0.1 s before its end and again at its end, where the interstitial has to
    // be allowed.
    EXPECT_FALSE(Ads::CanShowInterstitial());
    RunTo(initTime + 45.f);
    EXPECT_TRUE(Ads::CanShowInterstitial());

    int done = 0;
    ASSERT_TRUE(ShowCounted(done));
    game->Frames(3);
    ASSERT_TRUE(OnScreen());
    EXPECT_EQ(OnScreen()->placement, "FS25") << "the placement names the cap";
    // While the ad is on screen the completion must wait; it runs once the ad has closed.
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(AdGone());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Places("ad_fs_shown"), (std::vector<std::string>{"levelwin_1fs"}));

    // The next one 25 s after that one closed.
    const float closed = ads()->ShowLastInterstitialShowTime();
    EXPECT_GE(closed, initTime + 45.f);
    RunTo(closed + 24.9f);
    EXPECT_FALSE(Ads::CanShowInterstitial());
    RunTo(closed + 25.f);
    EXPECT_TRUE(Ads::CanShowInterstitial());

    // A watched video holds interstitials back for 25 s more.
    RewardedVideoState result = RewardedVideoState::NotReady;
    // result starts as NotReady, so Watched can come only from this callback.
    Ads::ShowRewardedVideo("WinBonusGems", [&](RewardedVideoState s) { result = s; });
    ASSERT_TRUE(AdGone());
    ASSERT_EQ(result, RewardedVideoState::Watched);
    const float watched = ads()->LastRewardedVideoShowTime();
    // The gap after the interstitial is already over at this point, so the refusal comes from the
    // video.
    EXPECT_FALSE(Ads::CanShowInterstitial());
    RunTo(watched + 24.9f);
    EXPECT_FALSE(Ads::CanShowInterstitial());
    RunTo(watched + 25.f);
    EXPECT_TRUE(Ads::CanShowInterstitial());
}

TEST_F(AdsTest, ShowingCountsTheInterstitialsForAttributionUpToTwenty) {
    RunTo(initTime + 45.f);
    // 19 puts the next show exactly on the limit: it becomes number 20 and is reported both as
    // af_inters_displayed and as af_inters_displayed_20_times.
    Profile::SetInterCount(19);
    int done = 0;
    ASSERT_TRUE(ShowCounted(done));
    ASSERT_TRUE(AdGone());
    EXPECT_EQ(Profile::InterCount(), 20);
    EXPECT_EQ(Count("attribution", "af_inters_displayed_20_times"), 1u);
    EXPECT_EQ(Count("attribution", "af_inters_displayed"), 1u);
    std::vector<Engine::EventRecord> adEvents;
    for (const auto& r : Engine::EventLog::Find("gameanalytics", "ad"))
        if (r.params["type"] == "Interstitial") adEvents.push_back(r);
    ASSERT_EQ(adEvents.size(), 1u);
    EXPECT_EQ(adEvents[0].params, (nlohmann::ordered_json{{"action", "Show"},
                                                          {"type", "Interstitial"},
                                                          {"network", "LocalMediation"},
                                                          {"placement", "levelwin_1fs"}}));
    EXPECT_TRUE(game->Log().Contains("Show resume ads canshowTrue"));
    EXPECT_TRUE(game->Log().Contains("Show resume ads finish"));

    game->Seconds(0.5f);  // the next one loads
    // The 25 s gap is not over yet, so this show needs the pass.
    config()->isAoa = true;
    ASSERT_TRUE(ShowCounted(done));
    ASSERT_TRUE(AdGone());
    EXPECT_EQ(Profile::InterCount(), 20) << "no more than twenty are counted";
    EXPECT_EQ(done, 2);
}

// Only an interstitial that reaches the screen counts towards InterCount and is reported to
// attribution as displayed; one the mediation refuses or fails to show is not.
TEST_F(AdsTest, OnlyAnInterstitialThatShowsIsCounted) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int counted;
    };
    const Case cases[] = {
        {"shows", [] {}, 1},
        {"another ad is showing", [] { ASSERT_TRUE(Engine::AdOverlay::Reserve()); }, 0},
        {"the show fails", [] { Engine::Settings::Mutable().interstitialFails = true; }, 0},
        {"not allowed", [this] { ads()->InterstitialAllowed = false; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the reservation made by the "another ad is showing" row; the two lines after it
        // undo the other rows.
        Engine::AdOverlay::Release();
        ads()->InterstitialAllowed = true;
        Engine::Settings::Mutable().interstitialFails = false;
        Ads::LoadInterstitial();
        game->Seconds(0.5f);
        // From 3, a counted show gives 4 and the event af_inters_displayed_4_times; an uncounted
        // one leaves 3 and adds neither event.
        Profile::SetInterCount(3);
        const size_t displayed = Count("attribution", "af_inters_displayed");
        const size_t fourth = Count("attribution", "af_inters_displayed_4_times");
        // This comes after the load and after the totals are noted, so each row starts with time
        // given for an ad to load, and only its own events are counted.
        c.arrange();
        config()->isAoa = true;
        int done = 0;
        Ads::ShowInterstitial("levelwin_1fs", [&] { ++done; });
        game->Seconds(0.5f);
        Engine::AdOverlay::Close();
        game->Seconds(0.5f);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Profile::InterCount(), 3 + c.counted);
        EXPECT_EQ(Count("attribution", "af_inters_displayed"), displayed + c.counted);
        EXPECT_EQ(Count("attribution", "af_inters_displayed_4_times"), fourth + c.counted);
    }
}

TEST_F(AdsTest, TheOneShotPassLetsExactlyOneThrough) {
    EXPECT_FALSE(Ads::CanShowInterstitial()) << "within the first 45 s";
    config()->isAoa = true;
    // This question spends the pass, which is why the same call gives false right after. Code that
    // only wants to look must not ask while isAoa is set.
    EXPECT_TRUE(Ads::CanShowInterstitial());
    EXPECT_FALSE(config()->isAoa) << "used up";
    EXPECT_FALSE(Ads::CanShowInterstitial());

    int done = 0;
    config()->isAoa = true;
    EXPECT_TRUE(Ads::ShowInterstitial("level_1_AOA", [&] { ++done; }));
    ASSERT_TRUE(AdGone());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Ads::ShowInterstitial("levelwin_1fs", [&] { ++done; })) << "the caps apply again";
    EXPECT_EQ(done, 2) << "refused: the completion runs at once";
    EXPECT_TRUE(game->Log().Contains("Show resume ads canshowFalse"));
}

TEST_F(AdsTest, TheCompletionRunsExactlyOnceWhateverHappens) {
    RunTo(initTime + 45.f);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool shown;
    };
    // The last value is what ShowInterstitial returns, and true does not mean that an ad was seen:
    // with InterstitialAllowed off or a failing show it is still true. Only the row without a
    // loaded ad expects false.
    const Case cases[] = {
        {"not allowed", [this] { ads()->InterstitialAllowed = false; }, true},
        {"not ready",
         [this] {
             // The loaded one goes, and its replacement gets no fill.
             Engine::Settings::Mutable().interstitialReady = false;
             // Clearing out the loaded ad takes a pass of its own; the loop sets another for the
             // request under test.
             config()->isAoa = true;
             Ads::ShowInterstitial("levelwin_1fs", {});
             AdGone();
         },
         false},
        {"failing", [] { Engine::Settings::Mutable().interstitialFails = true; }, true},
    };
    for (const Case& c : cases) {
        ads()->InterstitialAllowed = true;
        Engine::Settings::Mutable().interstitialReady = true;
        Engine::Settings::Mutable().interstitialFails = false;
        Ads::LoadInterstitial();
        game->Seconds(0.5f);
        c.arrange();
        game->Seconds(0.5f);
        config()->isAoa = true;
        int done = 0;
        EXPECT_EQ(Ads::ShowInterstitial("levellose_1fs", [&] { ++done; }), c.shown) << c.what;
        // A second run of the completion could come late, so the count is read after 2 s and must
        // still be 1.
        game->Seconds(2);
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_FALSE(ads()->InterstitialPending()) << c.what;
    }
    // One event for three rows: two of them end without reporting a failure of this kind.
    EXPECT_EQ(Count("analytics", "ad_fs_failed"), 1u);
}

TEST_F(AdsTest, EffectsAreSilentWhileAnAdIsOpen) {
    config()->isAoa = true;
    ASSERT_TRUE(Ads::ShowInterstitial("levelwin_1fs", {}));
    ASSERT_TRUE(game->RunUntil([&] { return OnScreen().has_value(); }, 2));
    game->Frame();  // show succeeded
    auto& audio = Engine::AudioSystem::Current();
    audio.ClearLog();
    SoundManager::PlaySfx("evolve");
    // The effect is still played during the ad, only at volume 0; it is not skipped.
    ASSERT_EQ(audio.log().size(), 1u);
    EXPECT_FLOAT_EQ(audio.log().back().volume, 0.f);
    ASSERT_TRUE(AdGone());
    SoundManager::PlaySfx("evolve");
    ASSERT_EQ(audio.log().size(), 2u);
    EXPECT_FLOAT_EQ(audio.log().back().volume, 1.f);
    EXPECT_FLOAT_EQ(SoundManager::Instance()->musicPlayer()->volume(), 1.f);
}

TEST_F(AdsTest, PaidImpressionsAreReportedWithTheirRevenue) {
    config()->isAoa = true;
    ASSERT_TRUE(Ads::ShowInterstitial("levelwin_1fs", {}));
    ASSERT_TRUE(AdGone());
    auto impressions = Engine::EventLog::Find("analytics", "ad_impression");
    ASSERT_FALSE(impressions.empty());
    const auto& p = impressions.back().params;
    EXPECT_EQ(p["ad_platform"], "LocalMediation");
    EXPECT_EQ(p["ad_format"], "interstitial");
    EXPECT_EQ(p["currency"], "USD");
    EXPECT_DOUBLE_EQ(p["value"].get<double>(), 0.002);
    // Six is two more than are checked by name here, so a parameter added or dropped later fails
    // the test.
    EXPECT_EQ(p.size(), 6u);
    auto revenue = Engine::EventLog::Find("attribution", "ad_revenue");
    ASSERT_FALSE(revenue.empty());
    EXPECT_EQ(revenue.back().params["ad_type"], "interstitial");
}

namespace {
class RemoteIntervalTest : public AdsTest {
protected:
    HarnessOptions Options() override {
        HarnessOptions o = Vexlore::Testing::ShellOptions();
        // SetUp hands these options to GameHarness, so the remote value is known before the game
        // boots.
        o.remoteValues = {{"ads_interval", 40}};
        return o;
    }
};
}  // namespace

TEST_F(RemoteIntervalTest, BothGapsFollowTheRemoteIntervalButNotTheFirst) {
    EXPECT_FLOAT_EQ(Config::InterstitialCappingTime(), 40);
    RunTo(initTime + 44.9f);
    EXPECT_FALSE(Ads::CanShowInterstitial());
    RunTo(initTime + 45.f);
    EXPECT_TRUE(Ads::CanShowInterstitial()) << "the first gap stays 45 s";

    ASSERT_TRUE(Ads::ShowInterstitial("levelwin_1fs", {}));
    game->Frames(3);
    ASSERT_TRUE(OnScreen());
    // The placement carries the gap in force: FS40 here, FS25 with the default.
    EXPECT_EQ(OnScreen()->placement, "FS40");
    ASSERT_TRUE(AdGone());
    const float closed = ads()->ShowLastInterstitialShowTime();
    RunTo(closed + 39.9f);
    EXPECT_FALSE(Ads::CanShowInterstitial());
    RunTo(closed + 40.f);
    EXPECT_TRUE(Ads::CanShowInterstitial());

    Ads::ShowRewardedVideo("BonusDailyAds", {});
    ASSERT_TRUE(AdGone());
    const float watched = ads()->LastRewardedVideoShowTime();
    RunTo(watched + 39.9f);
    // The gap after the interstitial is over by now, so this refusal comes from the video and
    // shows that its gap is 40 s as well.
    EXPECT_FALSE(Ads::CanShowInterstitial());
    RunTo(watched + 40.f);
    EXPECT_TRUE(Ads::CanShowInterstitial());
}
