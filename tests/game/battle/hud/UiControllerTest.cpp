// The battle HUD controller: the waiting blocker and the start of the run on the first drag.
#include "engine/ui/Text.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/links/HudLinks.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

struct FakeScreensUi final : Engine::Object, HudHomeUiLink, HudGlobalUiLink {
    std::vector<std::string> calls;
    void CloseUpdate() override { calls.push_back("close update"); }
    void HideBotUI() override { calls.push_back("hide bot"); }
    void HideTopHomeUi() override { calls.push_back("hide top"); }
};

class UiControllerTest : public BattleTest {
protected:
    UiController* hud = nullptr;
    Engine::GameObject* blocker = nullptr;
    Engine::GameObject* start = nullptr;
    Engine::Text* caption = nullptr;
    FakeScreensUi screens;

    void MakeHud() {
        Engine::GameObject* root = Engine::GameObject::Create("GameplayUi");
        blocker = Engine::GameObject::Create("Block", &root->transform());
        blocker->SetActive(false);
        start = Engine::GameObject::Create("Start", &root->transform());
        caption = Engine::GameObject::Create("Level", &root->transform())->AddComponent<Engine::Text>();
        hud = root->AddComponent<UiController>();
        hud->BlockCanvas = blocker;
        hud->startGO = start;
        hud->levelText = caption;
    }
    void InstallScreens(bool home, bool global) {
        if (home) HudLinks::Get().homeUi.Install(&screens);
        if (global) HudLinks::Get().globalUi.Install(&screens);
    }
};

TEST_F(UiControllerTest, TheBlockerStaysUpUntilTheScreensAreUpAndASecondMore) {
    BattleLinks::Get().globalUi.Uninstall(&links);
    MakeHud();
    Step();
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_EQ(caption->text, "Level 1");
    Advance(2);
    EXPECT_TRUE(blocker->activeSelf()) << "no global or home UI yet";
    InstallScreens(false, true);
    Advance(2);
    EXPECT_TRUE(blocker->activeSelf()) << "no home UI yet";
    InstallScreens(true, false);
    Advance(0.9f);
    EXPECT_TRUE(blocker->activeSelf());
    Advance(0.2f);
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_TRUE(hud->screensReady());
}

TEST_F(UiControllerTest, TheFirstDragStartsTheRunAndASecondDoesNothing) {
    MakeHud();
    InstallScreens(true, true);
    Step();
    hud->OnDragStart();
    EXPECT_TRUE(hud->isPlay);
    EXPECT_FALSE(start->activeSelf());
    EXPECT_EQ(gameplay->state(), Gameplay::State::Play);
    EXPECT_EQ(battle->currentState(), GameState::Running);
    EXPECT_TRUE(screens.calls.empty());
    Advance(0.15f);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"close update", "hide bot", "hide top"}));
    hud->OnDragStart();
    Advance(0.3f);
    EXPECT_EQ(screens.calls.size(), 3u);
}

TEST_F(UiControllerTest, ADragWithoutTheGlobalUiDoesNothing) {
    BattleLinks::Get().globalUi.Uninstall(&links);
    MakeHud();
    Step();
    hud->OnDragStart();
    EXPECT_FALSE(hud->isPlay);
    EXPECT_TRUE(start->activeSelf());
    EXPECT_EQ(battle->currentState(), GameState::Wait);
}

TEST_F(UiControllerTest, StartingWithoutTheGlobalUiHidesItsBarsOnceItComes) {
    MakeHud();
    InstallScreens(true, false);
    Step();
    hud->StartGame();
    Advance(0.5f);
    EXPECT_EQ(screens.calls, std::vector<std::string>{"close update"});
    InstallScreens(false, true);
    Step(2);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"close update", "hide bot", "hide top"}));
}

TEST_F(UiControllerTest, ReloadAsksForTheGameplayScene) {
    MakeHud();
    hud->Reload();
    EXPECT_TRUE(links.Has("reload Gameplay"));
}

}  // namespace
}  // namespace BattleTests
