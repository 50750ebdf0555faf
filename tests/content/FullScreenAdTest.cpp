// A full-screen ad covers the game as on a phone: while it is up the runner does not run on,
// combat does not go on, and the game resumes where it was when the ad closes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/AppOpenAd.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/runner/PlayerController.h"
#include "game/core/boot/Config.h"
#include "game/meta/HomeUI.h"
#include "game/services/Ads.h"
#include "tests/content/MetaScreensSupport.h"

using namespace Vexlore;
using Vexlore::Testing::HarnessOptions;
using Vexlore::Testing::MetaScreensTest;

namespace {

class FullScreenAd : public MetaScreensTest {
protected:
    // Boots the game and brings it to a run in progress. The drag is what starts the run, and it
    // has to come after the roster is done and the HUD no longer blocks touches.
    void StartRun() {
        HarnessOptions o;
        o.autoAnswerSeconds = -1;  // as for a player: the ad waits for its close button
        Boot({}, o);
        ASSERT_TRUE(game->RunUntil(
            [&] {
                // The wait polls from early in the boot, when these instances may not exist yet,
                // so they are tested before use.
                Gameplay* gameplay = Gameplay::Instance();
                return game->IsOpen(SceneID::HomeUI) && gameplay && gameplay->Level &&
                       gameplay->Level->rosterDone() && GameController::Instance() &&
                       PlayerController::Instance();
            },
            20));
        game->Seconds(1.2f);  // the battle HUD lets its blocker down
        const Engine::Vec2 from(540, 1400);
        game->Drag(from, from + Engine::Vec2(60, 0), 6);
        ASSERT_EQ(GameController::Instance()->currentState(), GameState::Running);
        game->Seconds(1.f);
    }
    static Engine::Vec3 Runner() { return PlayerController::Instance()->transform().position(); }
};

}  // namespace

TEST_F(FullScreenAd, TheRunnerStandsStillBehindEveryKindOfFullScreenAd) {
    struct Case {
        const char* name;
        std::function<void()> show;
    };
    // The three kinds are opened through different calls but have to stop the game alike, so they
    // share one set of checks.
    const Case cases[] = {
        {"interstitial",
         [] {
             Config::Instance()->isAoa = true;  // past the time caps
             Ads::ShowInterstitial("level_1_AOA");
         }},
        {"rewarded video", [] { Ads::ShowRewardedVideo("UsingCard", [](RewardedVideoState) {}); }},
        {"app-open ad",
         [] {
             // The load callback may run after show() has returned. The static pointer holds the
             // ad from then on, so it is not destroyed while it is up.
             static std::shared_ptr<Engine::AppOpenAd> kept;
             Engine::AppOpenAd::Load("unit", [](std::shared_ptr<Engine::AppOpenAd> ad, const std::string&) {
                 kept = ad;
                 if (ad) ad->Show();
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh boot per case keeps the position and clocks of the previous run out of this one.
        StartRun();
        c.show();
        ASSERT_TRUE(game->RunUntil([] { return Engine::AdOverlay::Current().has_value(); }, 5));
        // Lets one frame pass with the ad up before the starting values are read, so they describe
        // a game that is already covered.
        game->Frame();
        const Engine::Vec3 before = Runner();
        const float gameTime = Engine::Time::time();
        const float realBefore = game->Now();
        game->Seconds(6);
        EXPECT_NEAR(glm::length(Runner() - before), 0.f, 1e-4f) << "the runner ran on behind the ad";
        EXPECT_FLOAT_EQ(Engine::Time::time(), gameTime);
        EXPECT_GE(game->Now() - realBefore, 5.9f) << "the real clock goes on";
        // The state is still Running under the ad: the standstill comes from game time not
        // advancing, not from a change of state.
        EXPECT_EQ(GameController::Instance()->currentState(), GameState::Running);

        ASSERT_TRUE(Engine::AdOverlay::Close());
        game->Seconds(1);
        EXPECT_FALSE(game->World().isCovered());
        // One second has passed since closing. If the six covered seconds were caught up, this
        // would be about seven seconds of running, which the upper limit of 12 is there to catch.
        const float moved = glm::length(Runner() - before);
        EXPECT_GT(moved, 1.f) << "the run goes on after the ad";
        EXPECT_LT(moved, 12.f) << "from where it was, not from where it would be";
    }
}
