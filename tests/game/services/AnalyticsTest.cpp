/*
 * Drives the Analytics facade and reads back what reached the services through the engine's
 * EventLog, where a record carries a service name, an event name and parameters. Events logged
 * before the services are ready wait in a queue that is sent in order once they are; later ones go
 * out at once. Some events also go to a second service, gameanalytics, as design events. Each test
 * builds its own GameHarness, because options such as the consent answer have to be set before the
 * game starts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/Consent.h"
#include "engine/platform/EventLog.h"
#include "game/core/boot/ExperimentManager.h"
#include "game/core/boot/GameManager.h"
#include "game/services/Analytics.h"
#include "tests/game/services/AdsFixture.h"

using namespace Vexlore;
using Vexlore::Testing::GameHarness;
using Vexlore::Testing::HarnessOptions;

namespace {
// Gives the names of the records for the analytics service in log order. Copies of an event sent
// to gameanalytics are left out, so the order checked below is that of one service.
std::vector<std::string> AnalyticsNames() {
    std::vector<std::string> names;
    for (const auto& r : Engine::EventLog::Records())
        if (r.service == "analytics") names.push_back(r.name);
    return names;
}

// The consent dialog waits for the player, so the services have not started.
HarnessOptions Waiting() {
    HarnessOptions o = Vexlore::Testing::ShellOptions();
    o.consentAnswer = "ask";
    // Nothing answers the dialog by itself; the test does so through Consent::Answer once it has
    // seen the events wait.
    o.autoAnswerSeconds = -1;
    return o;
}
}  // namespace

TEST(AnalyticsFacade, EventsWaitUntilTheServicesAreReadyThenGoInOrder) {
    GameHarness game(Waiting());
    game.Seconds(1);
    ASSERT_FALSE(GameManager::ServicesReady());
    Analytics::LogServiceEvent("first");
    Analytics::LogEvent("second", "place", "Ads3Card");
    Analytics::LogServiceEvent("third", "a", 1, "b", "two");
    game.Seconds(1);
    EXPECT_TRUE(AnalyticsNames().empty());
    // The experiment group, drawn at boot, waits in front of them.
    const std::string group =
        "AB_1.0.0_" + std::string(ToString(ExperimentManager::Instance().ActiveExperiment()));
    // One group event plus the three logged above makes 4.
    ASSERT_EQ(Analytics::PendingEvents().size(), 4u);
    EXPECT_EQ(Analytics::PendingEvents()[0].Name, group);
    // Entry 1 is "first", logged without parameters: it holds no parameter object at all, not an
    // empty one.
    EXPECT_FALSE(Analytics::PendingEvents()[1].Parameters.has_value());
    EXPECT_TRUE(Engine::EventLog::Find("gameanalytics", "second").empty()) << "its design event waits too";

    ASSERT_TRUE(Engine::Consent::Answer(Engine::ConsentChoice::Accept));
    ASSERT_TRUE(game.RunUntil([] { return GameManager::ServicesReady(); }, 5));
    Analytics::LogServiceEvent("fourth");  // behind the ones still waiting
    game.Frame();
    EXPECT_TRUE(Analytics::PendingEvents().empty());
    auto names = AnalyticsNames();
    // Other events may follow these five, so only the front of the list is compared.
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{group, "first", "second", "third", "fourth"}));
    EXPECT_EQ(Engine::EventLog::Find("gameanalytics", "second").size(), 1u);
    auto third = Engine::EventLog::Find("analytics", "third");
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].params, (nlohmann::ordered_json{{"a", 1}, {"b", "two"}}));
    EXPECT_EQ(Engine::EventLog::Find("analytics", "second")[0].params["place"], "Ads3Card");
    // Events once ready go out at once.
    Analytics::LogServiceEvent("fifth");
    EXPECT_EQ(AnalyticsNames().back(), "fifth");
}

TEST(AnalyticsFacade, AFailingServiceIsLoggedAndTheGameGoesOn) {
    HarnessOptions o = Vexlore::Testing::ShellOptions();
    // The setting is in force from the start, so the boot itself has to get through with a
    // throwing service as well.
    o.settings = {{"analyticsThrows", true}};
    GameHarness game(o);
    ASSERT_TRUE(game.BootToGameplay());
    Analytics::LogEvent("start_level_1");
    // The exception must not leave LogEvent; what remains of the event is this log line with its
    // name.
    EXPECT_TRUE(game.Log().Contains("Analytics event 'start_level_1' not sent"));
    game.Frames(2);
    EXPECT_TRUE(game.IsOpen(SceneID::Gameplay));
}

TEST(AnalyticsFacade, TheGamesEventNames) {
    GameHarness game(Vexlore::Testing::ShellOptions());
    ASSERT_TRUE(game.BootToGameplay());
    struct Case {
        std::function<void()> log;
        const char* name;
        bool design;  // also a game-analytics design event
    };
    // The names are matched as exact text, and the level does not sit in the same place in each:
    // LogCardCollected(12, 4) gives 12_Card_level_4, LogClickButtonSpinAd(8) puts level_8 in
    // front, and LogMultiplyGoldRewardWatch(7) ends in a bare 7.
    const Case cases[] = {
        {[] { Analytics::LogLevelStart(3); }, "start_level_3", false},
        {[] { Analytics::LogLevelWin(3); }, "win_level_3", false},
        {[] { Analytics::LogLevelFail(3); }, "fail_level_3", false},
        {[] { Analytics::LogCardCollected(12, 4); }, "12_Card_level_4", false},
        {[] { Analytics::LogBuyCard(5); }, "buy_card_level_5", false},
        {[] { Analytics::LogDrawCard(5); }, "draw_card_level_5", false},
        {[] { Analytics::LogUpgradeCard("Plus_1", 6); }, "upgrade_Plus_1_level_6", false},
        {[] { Analytics::LogCardUsed("x_x_2", 6); }, "x_x_2_used_level_6", false},
        {[] { Analytics::LogMultiplyGoldRewardWatch(7); }, "mutiply_gold_reward_watch_7", true},
        {[] { Analytics::LogMultiplyCardRewardWatch(7); }, "mutiply_card_reward_watch_level_7", true},
        {[] { Analytics::LogClickButtonSpinAd(8); }, "level_8_click_button_spin_ad", true},
        {[] { Analytics::LogClaimBonusSpinWheelReward(8); }, "level_8_claim_bonus_spin_wheel_reward", true},
        {[] { Analytics::LogClaimBonusDailyReward(9); }, "level_9_claim_bonus_daily_reward", true},
        {[] { Analytics::LogClaimBonusOfflineReward(9); }, "level_9_claim_bonus_offline_reward", true},
        {[] { Analytics::LogUpgradeDmg(2); }, "level_2_UpgradeDmg", true},
        {[] { Analytics::LogUpgradeHp(2); }, "level_2_UpgradeHp", true},
        {[] { Analytics::LogUpgradeDmgAds(2); }, "level_2_Upgrade_dmg_ads", true},
        {[] { Analytics::LogUpgradeHpAds(2); }, "level_2_Upgrade_hp_ads", true},
        {[] { Analytics::LogExperiment("AB_1.0.0", "Origin"); }, "AB_1.0.0_Origin", true},
        {[] { Analytics::LogInterstitialFailed(); }, "ad_fs_failed", false},
        {[] { Analytics::LogInterstitialClicked("levelwin_2fs"); }, "ad_fs_clicked", false},
        {[] { Analytics::LogBannerShown(); }, "ad_bn_shown", false},
        {[] { Analytics::LogBannerClicked(); }, "ad_bn_clicked", false},
        {[] { Analytics::LogBannerFailed(); }, "ad_bn_failed", false},
    };
    for (const Case& c : cases) {
        // The boot may already have logged some of these names, such as ad_bn_shown, so the test
        // looks at the increase and not at the total.
        const size_t before = Engine::EventLog::Find("analytics", c.name).size();
        const size_t designBefore = Engine::EventLog::Find("gameanalytics", c.name).size();
        c.log();
        EXPECT_EQ(Engine::EventLog::Find("analytics", c.name).size(), before + 1) << c.name;
        EXPECT_EQ(Engine::EventLog::Find("gameanalytics", c.name).size(), designBefore + (c.design ? 1 : 0))
            << c.name;
    }
    // The three level calls at the top of the table also log progression events. LogLevelFail(3)
    // comes last of them, which is why the final record says Fail; moving those rows changes what
    // is expected here. The level is sent as the text "3".
    auto progression = Engine::EventLog::Find("gameanalytics", "progression");
    ASSERT_GE(progression.size(), 3u);
    const auto& last = progression.back().params;
    EXPECT_EQ(last["status"], "Fail");
    EXPECT_EQ(last["progression01"], "3");
}

TEST(AnalyticsFacade, TheExperimentGroupIsReportedAtFirstUse) {
    GameHarness game(Vexlore::Testing::ShellOptions());
    ASSERT_TRUE(game.BootToGameplay());
    // ActiveExperiment is asked again here, after the boot has drawn the group; the counts of 1
    // show that asking again does not report it twice.
    const std::string group = ToString(ExperimentManager::Instance().ActiveExperiment());
    game.Frame();
    EXPECT_EQ(Engine::EventLog::Find("analytics", "AB_1.0.0_" + group).size(), 1u);
    EXPECT_EQ(Engine::EventLog::Find("gameanalytics", "AB_1.0.0_" + group).size(), 1u);
}
