// The Gameplay scene's level choice, scene start and level-cycle analytics.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/GameAnalytics.h"
#include "game/battle/level/Gameplay.h"
#include "game/core/boot/LevelManager.h"
#include "game/profile/Profile.h"
#include "tests/game/battle/LevelTestKit.h"

namespace Vexlore {
namespace {

using LevelTests::Kit;

// Two counters come from one level number: a template key that starts at 1 and a record index that
// starts at 0. Each wraps on its own count, so the two drift apart once the counts differ.
TEST(GameplayChoiceTest, TemplatesAndRecordsWrapIndependently) {
    struct Case {
        int level, templates, names, key, record;
    };
    // For level 51 with 30 templates and 25 names, the key is 50 % 30 + 1 = 21 and the index is 50
    // % 25 = 0. Level 30 is the last key before the wrap and 31 starts again at 1. With both
    // counts zero there is no wrapping: level 7 gives key 7 and index 6.
    for (Case c :
         {Case{1, 30, 25, 1, 0}, Case{30, 30, 25, 30, 4}, Case{31, 30, 25, 1, 5}, Case{61, 30, 25, 1, 10},
          Case{26, 30, 25, 26, 0}, Case{25, 30, 25, 25, 24}, Case{51, 30, 25, 21, 0}, Case{7, 0, 0, 7, 6}}) {
        Gameplay::Choice got = Gameplay::ChooseLevel(c.level, c.templates, c.names);
        EXPECT_EQ(got.templateKey, c.key) << c.level;
        EXPECT_EQ(got.recordIndex, c.record) << c.level;
    }
}

class GameplayTest : public ::testing::Test {
protected:
    // A Gameplay with `templates` level templates named L1.. and `records` per-level records.
    Gameplay* MakeGameplay(int templates, int records = 10) {
        auto catalogue = std::make_shared<LevelTemplates>();
        for (int i = 1; i <= templates; ++i)
            catalogue->Levels1.emplace_back(Kit::LevelTemplate("L" + std::to_string(i))->gameObject());
        // FillLevels runs after the last template is added, so it works from the complete list.
        catalogue->FillLevels();
        auto config = std::make_shared<LevelConfig>();
        // Record i pays 100 * i coins, so a test can tell from the reward alone which record was
        // chosen.
        for (int i = 1; i <= records; ++i) config->levels.emplace_back(i, 100 * i);
        Engine::GameObject* go = Engine::GameObject::Create("Gameplay");
        Gameplay* g = go->AddComponent<Gameplay>();
        // The catalogue and the records are handed over before any frame has run. The level is
        // picked in the first frame, so a test that needs other settings must make them between
        // this call and that frame.
        g->dataLevelSO = catalogue;
        g->levelConfig = config;
        return g;
    }

    static int Count(const std::string& service, const std::string& name) {
        return static_cast<int>(Engine::EventLog::Find(service, name).size());
    }

    Kit kit;
};

TEST_F(GameplayTest, PicksTheTemplateAndRecordFromTheLevelCounter) {
    struct Case {
        int level;
        std::string levelName;
        int coinReward;
    };
    // The shipped level table lists thirty names, so the records repeat every thirty levels and the
    // three templates every three.
    ASSERT_EQ(LevelManager::Levels().size(), 30u);
    // Level 32 shows both wraps: 31 % 3 = 1 picks the second template, L2, and 31 % 30 = 1 picks
    // the second record, worth 200. Level 30 is the last before the records repeat, with 29 % 3 =
    // 2 for L3 and a reward of 3000.
    for (Case c : {Case{1, "L1(Clone)", 100}, Case{3, "L3(Clone)", 300}, Case{4, "L1(Clone)", 400},
                   Case{30, "L3(Clone)", 3000}, Case{31, "L1(Clone)", 100}, Case{32, "L2(Clone)", 200}}) {
        Kit fresh;
        Profile::SetLevel(c.level);
        Gameplay* g = MakeGameplay(3, 30);
        fresh.Frame();
        ASSERT_TRUE(g->Level) << c.level;
        EXPECT_EQ(g->Level->gameObject()->name, c.levelName) << c.level;
        EXPECT_EQ(g->Level->transform().parent(), &g->transform());
        EXPECT_EQ(g->curLevelConfig.coinReward, c.coinReward) << c.level;
        // The shared instance must be the level loaded in this pass of the loop, not one left by
        // an earlier case.
        EXPECT_EQ(Level::Instance(), g->Level.get());
    }
}

TEST_F(GameplayTest, SceneStartRunsItsStepsInOrder) {
    Gameplay* g = MakeGameplay(2);
    // The three counters get values other than zero so that their reset at scene start can be
    // seen.
    g->CoinsEarned = 7;
    g->CoinsLost = 3;
    g->SoulEarned = 2;
    // Calls made while the scene was being set up are dropped, so the list compared below starts
    // with the first frame.
    kit.calls.list.clear();
    kit.Frame();
    EXPECT_EQ(kit.calls.list, (std::vector<std::string>{"music OST Origin loop", "hide loading",
                                                        "hide loading", "open HomeUI", "open GlobalUI"}));
    EXPECT_EQ(Engine::Time::targetFrameRate(), 120);
    EXPECT_EQ(g->CoinsEarned, 0);
    EXPECT_EQ(g->CoinsLost, 0);
    EXPECT_EQ(g->SoulEarned, 0);
    EXPECT_TRUE(g->Level->castleSelected);  // the level's Init ran
    kit.Seconds(0.12f);
    // The first five entries were checked above, so the comparison starts after them. The two
    // currency calls come later than the first frame but within 0.12 s, money before gems.
    EXPECT_EQ(std::vector<std::string>(kit.calls.list.begin() + 5, kit.calls.list.end()),
              (std::vector<std::string>{"money", "gems"}));
    kit.Seconds(1);
    EXPECT_EQ(kit.calls.list.back(), "notify");
}

TEST_F(GameplayTest, PlacedLevelIsPlayedWithoutLoading) {
    Gameplay* g = MakeGameplay(2);
    // The flag has to be cleared before the first frame, because that is when the level would be
    // loaded.
    g->needLoad = false;
    Level* placed = Engine::Instantiate(*Kit::LevelTemplate("Placed"), &g->transform());
    kit.Frame();
    EXPECT_EQ(g->Level.get(), placed);
    // A single child means no template was loaded next to the placed level.
    EXPECT_EQ(g->transform().childCount(), 1);
}

TEST_F(GameplayTest, LevelCycleSendsEachStatesEventsOnce) {
    Engine::GameAnalytics::Initialize();
    Engine::Attribution::Start("test");
    Profile::SetLevel(12);
    Gameplay* g = MakeGameplay(1);
    kit.Frame();
    g->Play();
    // The second call asks for the state already held, so it must not send the start events again.
    // The doubled Win below checks the same for the completion events.
    g->Play();
    EXPECT_EQ(g->state(), Gameplay::State::Play);
    EXPECT_EQ(Count("analytics", "start_level_12"), 1);
    EXPECT_EQ(Count("attribution", Gameplay::LevelStartEventToken()), 1);
    g->Win();
    g->Win();
    EXPECT_EQ(Count("analytics", "win_level_12"), 1);
    EXPECT_EQ(Count("attribution", "completed_level_12"), 1);
    auto achieved = Engine::EventLog::Find("attribution", "af_achieved_level");
    ASSERT_EQ(achieved.size(), 1u);
    EXPECT_EQ(achieved[0].params["level_pass"], "12");
    EXPECT_EQ(Count("analytics", "fail_level_12"), 0);
    auto progress = Engine::EventLog::Find("gameanalytics", "progression");
    // Four calls make two progression events, one Start from Play and one Complete from Win, in
    // that order.
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0].params["status"], "Start");
    EXPECT_EQ(progress[1].params["status"], "Complete");
    EXPECT_EQ(progress[1].params["progression01"], "12");
}

TEST_F(GameplayTest, CompletionAttributionStopsAfterLevelTwentyAndLossesAreLogged) {
    Engine::GameAnalytics::Initialize();
    Engine::Attribution::Start("test");
    // Level 21 is the first past the limit: its own completion event is no longer sent, while the
    // general achieved-level event still is.
    Profile::SetLevel(21);
    Gameplay* g = MakeGameplay(1);
    kit.Frame();
    g->Win();
    EXPECT_EQ(Count("attribution", "completed_level_21"), 0);
    EXPECT_EQ(Count("attribution", "af_achieved_level"), 1);

    // The loss gets a kit and a Gameplay of its own, since the first one has already moved to Win.
    Kit other;
    Profile::SetLevel(5);
    Gameplay* lost = MakeGameplay(1);
    other.Frame();
    lost->Lose();
    EXPECT_EQ(Count("analytics", "fail_level_5"), 1);
    EXPECT_EQ(lost->state(), Gameplay::State::Lose);
}

TEST_F(GameplayTest, StateOutsideTheCycleIsRefused) {
    Gameplay* g = MakeGameplay(1);
    kit.Frame();
    // The value 7 names no state of the cycle. The call must throw before anything is stored, so
    // the state read afterwards is still Init.
    EXPECT_THROW(g->ChangeState(static_cast<Gameplay::State>(7)), std::out_of_range);
    EXPECT_EQ(g->state(), Gameplay::State::Init);
}

}  // namespace
}  // namespace Vexlore
