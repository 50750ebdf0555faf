// Whole levels headless: the start drag, the steering rule along the track, the card bot in the
// battle half and the fight, for every shipped level.
#include <gtest/gtest.h>

#include "content/battle/LevelSim.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/runner/PlayerController.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Vexlore::Content {
namespace {

class LevelSimTest : public ::testing::TestWithParam<int> {
protected:
    Testing::ProfileSandbox sandbox;
};

TEST_P(LevelSimTest, TheLevelIsRunPlayedAndFoughtToItsEnd) {
    std::string error;
    auto sim = LevelSim::Create(error);
    ASSERT_NE(sim, nullptr) << error;
    LevelSimOptions options;
    options.loadout = {CardType::Plus_1, CardType::Sword};
    const LevelRunOutcome out = sim->RunLevel(GetParam(), options);
    EXPECT_TRUE(out.result == "win" || out.result == "lose") << out.Json(GetParam());
    EXPECT_GT(out.allies, 0);
    EXPECT_GT(out.enemies, 0);
    EXPECT_GE(out.cardsPlayed, 1);
    // The steering rule takes coins; a coin is worth 10.
    EXPECT_GT(out.coins, 0);
    EXPECT_EQ(out.coins % 10, 0);
    PlayerController* runner = PlayerController::Instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(runner->reachedEnd());
    EXPECT_EQ(out.keys, runner->countKeyCollectOnPlay);
    EXPECT_EQ(out.coins, Gameplay::Instance()->CoinsEarned);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelSimTest, ::testing::Range(1, 11));

TEST(LevelSimCapTest, ALevelThatCannotFinishEndsAtTheCap) {
    Testing::ProfileSandbox sandbox;
    std::string error;
    auto sim = LevelSim::Create(error);
    ASSERT_NE(sim, nullptr) << error;
    LevelSimOptions options;
    options.maxSeconds = 3;  // the track alone takes longer
    const LevelRunOutcome out = sim->RunLevel(1, options);
    EXPECT_EQ(out.result, "timeout");
    EXPECT_LE(out.seconds, 3.1f);
    EXPECT_EQ(GameController::Instance()->currentState(), GameState::Running);
    const std::string json = out.Json(1);
    EXPECT_NE(json.find("\"result\":\"timeout\""), std::string::npos) << json;
}

}  // namespace
}  // namespace Vexlore::Content
