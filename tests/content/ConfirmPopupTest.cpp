// The yes / no questions as a player meets them: the back key at home and the replay button in a
// run, answered by taps on the popup's buttons and by the back key.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/runner/PlayerController.h"
#include "game/meta/GlobalUI.h"
#include "game/profile/Profile.h"
#include "tests/content/MetaScreensSupport.h"

using namespace Vexlore;
using Vexlore::Testing::MetaScreensTest;

namespace {

class ConfirmPopupTest : public MetaScreensTest {
protected:
    void BootHome() {
        Boot([] {
            Profile::SetLevel(4);
            Profile::SetIsTutorialSelectCard(true);
            Profile::SetIsTutorialUpgradeHero(true);
            Profile::SetIsTutorialUpgradeCard(true);
        });
        ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
        ClaimTodayIfShown();
    }
    // The first drag on the start area starts the run; the replay button shows once the title
    // has moved into the run's bar.
    void StartRun() {
        const Engine::Vec2 from(540, 1400);
        game->Drag(from, from + Engine::Vec2(60, 0), 6);
        ASSERT_TRUE(game->RunUntil(
            [] { return GameController::Instance()->currentState() == GameState::Running; }, 2));
        ASSERT_TRUE(game->RunUntil([&] { return Active("BtnReplay"); }, 3));
    }
    static Engine::Vec3 RunnerAt() { return PlayerController::Instance()->transform().position(); }
    bool Shown(SceneID id) const { return game->IsOpen(id); }
    // The popup has animated in and the scene manager is idle.
    bool Settled() const {
        SceneManager* m = SceneManager::Instance();
        return m && !m->Busy() && m->QueuedCount() == 0;
    }
    bool WaitSettled() {
        return game->RunUntil([&] { return Settled(); }, 3);
    }
};

}  // namespace

TEST_F(ConfirmPopupTest, TheBackKeyAtHomeAsksToQuitAndNoOrBackLeavesItAtThat) {
    BootHome();
    ASSERT_FALSE(Shown(SceneID::QuitGameUI));
    game->Back();
    ASSERT_TRUE(WaitSettled());
    ASSERT_TRUE(Shown(SceneID::QuitGameUI));
    EXPECT_EQ(game->TextOf("Question"), "Quit the game?");

    ASSERT_TRUE(game->TapWidget("BtnNo"));
    ASSERT_TRUE(WaitSettled());
    EXPECT_FALSE(Shown(SceneID::QuitGameUI));
    EXPECT_FALSE(game->World().quitRequested());
    EXPECT_TRUE(Shown(SceneID::GlobalUI));

    // The back key on the question is "No".
    game->Back();
    ASSERT_TRUE(WaitSettled());
    ASSERT_TRUE(Shown(SceneID::QuitGameUI));
    game->Back();
    ASSERT_TRUE(WaitSettled());
    EXPECT_FALSE(Shown(SceneID::QuitGameUI));
    EXPECT_FALSE(game->World().quitRequested());
}

TEST_F(ConfirmPopupTest, YesQuitsTheGameAndTheProfileIsSaved) {
    BootHome();
    Profile::SetCoinAmount(4321);
    game->Back();
    ASSERT_TRUE(WaitSettled());
    ASSERT_TRUE(game->TapWidget("BtnYes"));
    EXPECT_TRUE(game->World().isQuitting());
    game->Restart();
    ASSERT_TRUE(game->BootToGameplay());
    EXPECT_EQ(Profile::CoinAmount(), 4321);
}

TEST_F(ConfirmPopupTest, InARunTheBackKeyDoesNothing) {
    BootHome();
    StartRun();
    const Engine::Vec3 at = RunnerAt();
    game->Back();
    game->Seconds(0.5f);
    EXPECT_FALSE(Shown(SceneID::QuitGameUI));
    EXPECT_EQ(GameController::Instance()->currentState(), GameState::Running);
    EXPECT_NE(RunnerAt(), at) << "the run goes on";
}

TEST_F(ConfirmPopupTest, RestartAsksFirstHoldsTheRunAndNoKeepsItsCoins) {
    BootHome();
    StartRun();
    game->Seconds(1.5f);
    Gameplay* level = Gameplay::Instance();
    level->CoinsEarned = 37;  // what the run has picked up so far
    ASSERT_TRUE(game->TapWidget("BtnReplay"));
    ASSERT_TRUE(WaitSettled());
    ASSERT_TRUE(Shown(SceneID::RestartLevelUI));
    EXPECT_EQ(game->TextOf("Question"), "Restart the level?");
    // The run stands still while the question is up.
    const Engine::Vec3 at = RunnerAt();
    game->Seconds(1);
    EXPECT_EQ(RunnerAt(), at);

    ASSERT_TRUE(game->TapWidget("BtnNo"));
    ASSERT_TRUE(WaitSettled());
    EXPECT_FALSE(Shown(SceneID::RestartLevelUI));
    EXPECT_EQ(Gameplay::Instance(), level);
    EXPECT_EQ(level->CoinsEarned, 37);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.f);
    game->Seconds(0.5f);
    EXPECT_NE(RunnerAt(), at) << "the run goes on";
}

TEST_F(ConfirmPopupTest, RestartYesReloadsTheLevel) {
    BootHome();
    StartRun();
    const Engine::Ref<Gameplay> before(Gameplay::Instance());
    before->CoinsEarned = 37;
    ASSERT_TRUE(game->TapWidget("BtnReplay"));
    ASSERT_TRUE(WaitSettled());
    ASSERT_TRUE(game->TapWidget("BtnYes"));
    ASSERT_TRUE(game->RunUntil(
        [&] {
            return !before && Gameplay::Instance() && Shown(SceneID::HomeUI) && Shown(SceneID::GlobalUI) &&
                   !Shown(SceneID::RestartLevelUI);
        },
        10));
    EXPECT_EQ(Gameplay::Instance()->CoinsEarned, 0);
    EXPECT_EQ(Profile::Level(), 4);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.f);
}
