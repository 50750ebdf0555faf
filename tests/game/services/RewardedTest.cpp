/*
 * Follows rewarded video requests from Ads::ShowRewardedVideo to their callback, and checks the
 * side effects on the way: loading cover, muted effects, toasts, analytics events and the time of
 * the last video. The usual order is to make the request, wait with AdGone until the ad is over,
 * then let more game time pass so that the cover and flags settle. One parameterised test repeats
 * the same request under different ad settings, and the last test boots a game without the ad
 * services.
 */
#include <gtest/gtest.h>

#include "engine/platform/AdOverlay.h"
#include "game/core/navigation/LoadingShield.h"
#include "game/core/navigation/SceneManager.h"
#include "game/core/sound/SoundManager.h"
#include "tests/game/services/AdsFixture.h"

using namespace Vexlore;
using Vexlore::Testing::AdsTest;
using Vexlore::Testing::HarnessOptions;

namespace {
// Collects the states in the order they arrive, so a test sees both which result came and whether
// it came more than once. The callback captures this, so the object must stay alive and in place
// until the last result is in.
struct Results {
    std::vector<RewardedVideoState> got;
    Ads::RewardedCallback Callback() {
        return [this](RewardedVideoState s) { got.push_back(s); };
    }
};

std::vector<std::string> Toasts() {
    const auto& recent = Engine::Toast::Recent();
    return {recent.begin(), recent.end()};
}
}  // namespace

TEST_F(AdsTest, TwoQuickRequestsEachGetTheirOwnResult) {
    Results first, second;
    Ads::ShowRewardedVideo("UsingCard", first.Callback());
    // The first video is still pending, so this request is refused on the spot with Closed, before
    // the call returns, and leaves the first request alone.
    Ads::ShowRewardedVideo("Add3Key", second.Callback());
    EXPECT_EQ(second.got, (std::vector<RewardedVideoState>{RewardedVideoState::Closed})) << "at once";
    EXPECT_TRUE(first.got.empty());
    ASSERT_TRUE(AdGone());
    EXPECT_EQ(first.got, (std::vector<RewardedVideoState>{RewardedVideoState::Watched}));
    // Still one entry: the end of the first video must not deliver a second result to the refused
    // request.
    EXPECT_EQ(second.got.size(), 1u);
    // The refused placement is missing from the events, so a request turned away this early does
    // not count as a click.
    EXPECT_EQ(Places("ad_rw_clicked"), (std::vector<std::string>{"UsingCard"}));
    EXPECT_EQ(Places("ad_rw_shown"), (std::vector<std::string>{"UsingCard"}))
        << "the first keeps its placement";
    EXPECT_EQ(Places("ad_rw_watched"), (std::vector<std::string>{"UsingCard"}));
}

TEST_F(AdsTest, AWatchedVideoShowsTheCoverUntilItOpensAndMutesWhileOpen) {
    Results r;
    LoadingShield* cover = SceneManager::Instance()->loadingShield.get();
    ASSERT_NE(cover, nullptr);
    Ads::ShowRewardedVideo("WinBonusGems", r.Callback());
    EXPECT_TRUE(cover->gameObject()->activeSelf());
    EXPECT_TRUE(cover->icon->gameObject()->activeSelf()) << "with the spinning icon";
    EXPECT_TRUE(config()->isRewardShowing);
    ASSERT_TRUE(game->RunUntil([] { return Engine::AdOverlay::Current().has_value(); }, 2));
    // The overlay is already up, but the volume is read one frame later so that the game has had
    // an update in which to mute.
    game->Frame();
    EXPECT_FLOAT_EQ(SoundManager::Instance()->sfxPlayer()->volume(), 0.f);
    ASSERT_TRUE(AdGone());
    game->Seconds(0.6f);
    EXPECT_FALSE(cover->gameObject()->activeSelf()) << "hidden when the video opened";
    EXPECT_FLOAT_EQ(SoundManager::Instance()->sfxPlayer()->volume(), 1.f);
    EXPECT_EQ(r.got, (std::vector<RewardedVideoState>{RewardedVideoState::Watched}));
    EXPECT_NEAR(ads()->LastRewardedVideoShowTime(), game->Now(), 1.f);
    EXPECT_TRUE(config()->isRewardShowing) << "kept for 2 s after the close";
    // Together with the 0.6 s above this makes 2.1 s since the ad went away, just past the 2 s
    // hold, while the check before it falls well inside the hold.
    game->Seconds(1.5f);
    EXPECT_FALSE(config()->isRewardShowing);
}

namespace {
// One row of the table: the settings the game starts with and what the request must lead to. The
// toasts are compared as a whole list, so their order and repeats count too.
struct Outcome {
    const char* what;
    nlohmann::json settings;
    RewardedVideoState result;
    std::vector<std::string> toasts;
    bool watchedEvent;
};

class RewardedOutcomeTest : public AdsTest, public ::testing::WithParamInterface<Outcome> {
protected:
    // Puts the row's settings into the harness options, so the game runs with them from the start.
    // GetParam() can be used here because googletest sets the parameter before it constructs the
    // fixture.
    HarnessOptions Options() override {
        HarnessOptions o = Vexlore::Testing::ShellOptions();
        o.settings = GetParam().settings;
        return o;
    }
};

const char* kNoVideo = "No video available at the moment. Try again later";
const char* kNoInternet = "No internet connection. Try again";
const char* kFailed = "Video failed to show. Please retry";
}  // namespace

TEST_P(RewardedOutcomeTest, EveryRequestEndsWithOneOfFourResults) {
    const Outcome& o = GetParam();
    Results r;
    const float before = ads()->LastRewardedVideoShowTime();
    Ads::ShowRewardedVideo("BonusSpinWheelAds", r.Callback());
    ASSERT_TRUE(AdGone());
    game->Seconds(0.6f);
    EXPECT_EQ(r.got, (std::vector<RewardedVideoState>{o.result})) << o.what;
    EXPECT_EQ(Toasts(), o.toasts) << o.what;
    EXPECT_EQ(Count("analytics", "ad_rw_watched"), o.watchedEvent ? 1u : 0u) << o.what;
    // A video that was not watched to the end must leave the last show time untouched, and that
    // includes one closed early.
    if (!o.watchedEvent) {
        EXPECT_FLOAT_EQ(ads()->LastRewardedVideoShowTime(), before) << o.what;
    }
    if (o.result == RewardedVideoState::NotReady || o.result == RewardedVideoState::Failed) {
        EXPECT_EQ(Places("ad_rw_failed"), (std::vector<std::string>{"BonusSpinWheelAds"})) << o.what;
    }
    EXPECT_FALSE(SceneManager::Instance()->loadingShield->gameObject()->activeSelf()) << o.what;
}

// "none ready" and "no network" give the same result and differ only in the toast, which is how
// the player learns the reason. A video that fails to show leaves three toasts, the "no video"
// text first and then the failure text twice.
INSTANTIATE_TEST_SUITE_P(
    Ads, RewardedOutcomeTest,
    ::testing::Values(
        Outcome{"watched", nlohmann::json::object(), RewardedVideoState::Watched, {}, true},
        Outcome{"closed early", {{"adAutoAnswer", "close"}}, RewardedVideoState::Closed, {}, false},
        Outcome{"none ready", {{"rewardedReady", false}}, RewardedVideoState::NotReady, {kNoVideo}, false},
        Outcome{"no network",
                {{"rewardedReady", false}, {"networkReachable", false}},
                RewardedVideoState::NotReady,
                {kNoInternet},
                false},
        Outcome{"fails to show",
                {{"rewardedFails", true}},
                RewardedVideoState::Failed,
                {kNoVideo, kFailed, kFailed},
                false}));

TEST(AdsBeforeBoot, WithoutTheServicesThereIsNoVideoAndNoInterstitial) {
    HarnessOptions o = Vexlore::Testing::ShellOptions();
    o.servicesAvailable = false;
    Vexlore::Testing::GameHarness game(o);
    ASSERT_TRUE(game.BootToGameplay());
    std::vector<RewardedVideoState> got;
    Ads::ShowRewardedVideo("UsingCard", [&](RewardedVideoState s) { got.push_back(s); });
    EXPECT_EQ(got, (std::vector<RewardedVideoState>{RewardedVideoState::NotReady}));
    int done = 0;
    Vexlore::Config::Instance()->isAoa = true;
    // The call returns false, yet the completion callback has run exactly once by then. Game flow
    // that continues from the callback therefore goes on without an ad.
    EXPECT_FALSE(Ads::ShowInterstitial("levelwin_1fs", [&] { ++done; }));
    EXPECT_EQ(done, 1);
}
