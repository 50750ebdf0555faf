// The steering rule of the level bot on the booted game's runner: what lies ahead on a stretch of
// track far past the level's own objects decides the lane, as it would for a player looking ahead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/battle/LevelDriver.h"
#include "content/battle/RunnerContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "game/battle/runner/PlayerController.h"
#include "game/data/LevelTemplate.h"
#include "tests/support/GameHarness.h"

namespace Vexlore::Content {
namespace {

// Past the end of every shipped track, so only the case's own objects are in sight.
constexpr float kStretch = 400;

struct LaneCase {
    std::string name;
    float runnerX;
    std::vector<TrackObjectData> ahead;  // z relative to the runner
    float expectedLane;
};

TrackObjectData At(const std::string& kind, float x, float z,
                   nlohmann::json params = nlohmann::json::object()) {
    return TrackObjectData{kind, {x, 0, z}, std::move(params)};
}

TEST(LevelDriverTest, TheRunnerSteersForPickUpsAndAroundWhatTakesCards) {
    Testing::GameHarness game;
    ASSERT_TRUE(game.BootToGameplay());
    PlayerController* runner = PlayerController::Instance();
    ASSERT_NE(runner, nullptr);
    const std::vector<LaneCase> cases = {
        {"coins draw it to their lane", 0, {At("Coin", -1.25f, 3), At("Coin", -1.25f, 4.5f)}, -1.25f},
        // The cannon has fired nothing yet, but its lane is where its bombs will roll.
        {"a cannon's lane is left before it fires", 0, {At("Cannon", 0, 10)}, -1.25f},
        // The coins beyond would draw it across, but a bomb just ahead takes the whole hand.
        {"no cutting across a bomb just ahead",
         2.5f,
         {At("Sphere", 0, 2, {{"isBomb", true}}), At("Coin", -2.5f, 4), At("Coin", -2.5f, 5)},
         2.5f},
        {"a bomb ahead in its lane is left", 0, {At("Sphere", 0, 6, {{"isBomb", true}})}, -2.5f},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* track = Engine::GameObject::Create("CaseTrack");
        track->transform().SetPosition({0, 0, kStretch});
        for (const TrackObjectData& o : c.ahead) ASSERT_NE(BuildTrackObject(o, track->transform()), nullptr);
        runner->transform().SetPosition({c.runnerX, runner->transform().position().y, kStretch});
        game.Frames(1);
        runner->transform().SetPosition({c.runnerX, runner->transform().position().y, kStretch});
        EXPECT_FLOAT_EQ(LevelDriver::ChooseLane(*runner), c.expectedLane);
        Engine::Destroy(track);
        game.Frames(1);
    }
}

}  // namespace
}  // namespace Vexlore::Content
