/*
 * Tests two parts of start-up: the list of level names read from a table, and the draw that puts
 * the player in an experiment group. The level tests serve rows from memory and count the reads,
 * which shows when the list is cached. The experiment tests fix the random value and the stored
 * preference, then check the group, what is saved and which event is logged. Both managers keep
 * their state for one engine world, so a test that needs a fresh run replaces world_.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/boot/ExperimentManager.h"
#include "game/core/boot/LevelManager.h"
#include "game/core/navigation/Scene.h"
#include "game/core/navigation/SceneManager.h"
#include "tests/game/core/ShellFixture.h"

using namespace Vexlore;
using Vexlore::Testing::ShellTest;

namespace {
// A table reader that serves rows held in memory and counts its reads.
class LevelsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Follows the reader's contract: the header first, then the rows in order, or false with
        // an error text. The members are read at call time, so a test can change rows, columns or
        // fail after SetUp.
        ShellLinks::Get().readCsv = [this](const std::string& name, const ShellLinks::HeaderRead& header,
                                           const ShellLinks::RowRead& row, std::string& error) {
            // Counted before the failure check, so failed reads count as well.
            ++reads;
            lastName = name;
            if (fail) {
                error = "no such resource";
                return false;
            }
            header(columns);
            for (const auto& r : rows) row(r);
            return true;
        };
    }
    // Maps a column name to its position in a row; the level name is in cell 1.
    std::map<std::string, int> columns{{"Id", 0}, {"Level", 1}};
    std::vector<std::vector<std::string>> rows;
    bool fail = false;
    int reads = 0;
    std::string lastName;
};
}  // namespace

// The row {"3"} has no cell 1. It gives an empty name instead of being dropped, so list positions
// still match table rows and Boss_1 stays at index 3.
TEST_F(LevelsTest, TheLevelColumnInFileOrder) {
    rows = {{"1", "Level_3"}, {"2", "Level_1"}, {"3"}, {"4", "Boss_1"}};
    const auto& levels = LevelManager::Levels();
    EXPECT_EQ(lastName, "Levels");
    EXPECT_EQ(levels, (std::vector<std::string>{"Level_3", "Level_1", "", "Boss_1"}));
    LevelManager::Levels();
    EXPECT_EQ(reads, 1) << "read once while it has levels";
    // Unlike Levels, LoadLevels reads the table even when the list is already filled.
    LevelManager::LoadLevels();
    EXPECT_EQ(reads, 2);
}

// An empty result does not count as loaded, so each call tries again: two calls, two reads.
TEST_F(LevelsTest, AnEmptyTableIsReadAgainOnEveryRead) {
    EXPECT_TRUE(LevelManager::Levels().empty());
    EXPECT_TRUE(LevelManager::Levels().empty());
    EXPECT_EQ(reads, 2);
    rows = {{"1", "Level_1"}};
    EXPECT_EQ(LevelManager::Levels().size(), 1u) << "picked up once the table has rows";
}

// The first failure leaves the list empty, which is why the second Levels call reads again and
// reaches the resource error in the same world.
TEST_F(LevelsTest, AMissingColumnOrResourceGivesAnEmptyListAndAnError) {
    columns = {{"Id", 0}, {"Name", 1}};
    rows = {{"1", "Level_1"}};
    EXPECT_TRUE(LevelManager::Levels().empty());
    EXPECT_TRUE(log_.Contains("The \"Levels\" table has no \"Level\" column"));
    fail = true;
    EXPECT_TRUE(LevelManager::Levels().empty());
    EXPECT_TRUE(log_.Contains("The level list cannot be read: no such resource"));
}

TEST_F(LevelsTest, EachRunHasItsOwnList) {
    rows = {{"1", "Level_1"}};
    EXPECT_EQ(LevelManager::Levels().size(), 1u);
    // Dropped first on purpose: assigning straight away would build the new scope while the old
    // one is still alive.
    world_.reset();
    world_ = std::make_unique<Engine::WorldScope>();
    rows = {{"1", "Level_1"}, {"2", "Level_2"}};
    EXPECT_EQ(LevelManager::Levels().size(), 2u);
}

namespace {
class ExperimentTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ShellLinks::Get().logEvent = [this](const std::string& name) { events.push_back(name); };
    }
    void TearDown() override {
        // Gives up the scripted values injected by a test, so later draws do not depend on them.
        Engine::Random::Seed(1);
        ShellTest::TearDown();
    }
    std::vector<std::string> events;
};
}  // namespace

TEST_F(ExperimentTest, TheGroupIsDrawnOnceAndKeptPerVersion) {
    EXPECT_EQ(ExperimentManager::Key(), "AB_1.0.0");
    struct Case {
        int stored;  // -1: nothing stored
        float draw;  // the random value the draw gets
        ExperimentType group;
    };
    // Only a stored 0 or 1 is kept, whatever the draw: 1 stays NewFeature with 0.0, and 0 stays
    // Origin with 0.9. Other values are drawn again, so 5 with 0.7 becomes NewFeature and -3 with
    // 0.2 becomes Origin.
    for (Case c : {Case{-1, 0.9f, ExperimentType::NewFeature}, Case{-1, 0.1f, ExperimentType::Origin},
                   Case{5, 0.7f, ExperimentType::NewFeature}, Case{-3, 0.2f, ExperimentType::Origin},
                   Case{1, 0.0f, ExperimentType::NewFeature}, Case{0, 0.9f, ExperimentType::Origin}}) {
        world_.reset();
        auto& prefs = Engine::PreferenceStore::Main();
        prefs.DeleteAll();
        if (c.stored != -1) prefs.SetInt(ExperimentManager::Key(), c.stored);
        // Must be in place before Instance is first called in the new world, since that call makes
        // the draw.
        Engine::Random::Inject(std::make_shared<Engine::ScriptedRandomSource>(std::deque<float>{c.draw}));
        world_ = std::make_unique<Engine::WorldScope>();
        events.clear();
        EXPECT_EQ(ExperimentManager::Instance().ActiveExperiment(), c.group) << c.stored << " " << c.draw;
        // The group is written back in all cases, so an out-of-range 5 is replaced by 1.
        EXPECT_EQ(prefs.GetInt(ExperimentManager::Key(), -1), static_cast<int>(c.group)) << "stored";
        EXPECT_EQ(events, (std::vector<std::string>{std::string("AB_1.0.0_") + ToString(c.group)}));
        ExperimentManager::Instance();
        EXPECT_EQ(events.size(), 1u) << "made once per run";
    }
}

// Switching the group by hand saves it, reads the levels again and queues a fresh start of
// Gameplay, but logs no event.
TEST_F(ExperimentTest, TheDebugSwitchKeepsTheGroupAndStartsTheLevelAfresh) {
    int reads = 0;
    ShellLinks::Get().readCsv = [&](const std::string&, const ShellLinks::HeaderRead& header,
                                    const ShellLinks::RowRead& row, std::string&) {
        ++reads;
        header({{"Level", 0}});
        row({"Level_1"});
        return true;
    };
    // The scene needs a Scene component for the wait on IsVisible further down to succeed.
    Engine::Scenes::Register(
        "Gameplay", [](Engine::Scene&) { Engine::GameObject::Create("Level")->AddComponent<Scene>(); });
    ExperimentManager& experiments = ExperimentManager::Instance();
    LevelManager::Levels();
    SceneManager* screens = SceneManager::Instance();
    experiments.SetActiveExperiment(ExperimentType::NewFeature);
    EXPECT_EQ(experiments.ActiveExperiment(), ExperimentType::NewFeature);
    EXPECT_EQ(Engine::PreferenceStore::Main().GetInt(ExperimentManager::Key(), -1), 1);
    // One read came from the Levels call above, the other from the switch.
    EXPECT_EQ(reads, 2) << "the level list is read again";
    EXPECT_EQ(screens->QueuedCount(), 2u) << "close every scene, then open Gameplay";
    ASSERT_TRUE(Until([&] { return screens->IsVisible(SceneID::Gameplay); }, 10));
    EXPECT_EQ(events.size(), 1u) << "switching reports nothing new";
    // Swaps in an empty builder, so a later load of Gameplay does not create this test's object.
    Engine::Scenes::Register("Gameplay", [](Engine::Scene&) {});
}
