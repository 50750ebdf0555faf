/*
 * Follows the loading screen from its opening until Gameplay takes its place. The fixture builds
 * the scene in code: a LoadingScene with a LoadingUi whose bar widens over a fake load time. When
 * the bar is full, Config's isLoading is cleared, the banner is loaded once and Gameplay opens.
 * JoinGame reaches the same end sooner, in about one second from the call.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/core/boot/Config.h"
#include "game/core/boot/LoadingScene.h"
#include "game/core/boot/LoadingUi.h"
#include "tests/game/core/NavigationFixture.h"

using namespace Vexlore;
using Vexlore::Testing::NavigationTest;

namespace {
constexpr float kFullWidth = 800;

class LoadingTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        ShellLinks::Get().loadBanner = [this] { ++banners; };
        Engine::Scenes::Register("Loading", [this](Engine::Scene&) {
            Engine::GameObject* root = Engine::CreateWidget("Loading root");
            auto* scene = root->AddComponent<LoadingScene>();
            Engine::GameObject* uiObject = Engine::CreateWidget("LoadingUi", &root->transform());
            auto* loadingUi = uiObject->AddComponent<LoadingUi>();
            // Two seconds, so that half time falls at one second and a JoinGame finish can be told
            // from a normal one.
            loadingUi->fakeLoadTime = 2;
            Engine::GameObject* bg = Engine::CreateWidget("ProgressBg", &uiObject->transform());
            Engine::RectTransform::Of(*bg)->SetSizeDelta(Engine::Vec2(kFullWidth, 40));
            Engine::GameObject* bar = Engine::CreateWidget("ProgressBar", &bg->transform());
            Engine::RectTransform::Of(*bar)->SetSizeDelta(Engine::Vec2(0, 40));
            loadingUi->progressBg = Engine::RectTransform::Of(*bg);
            loadingUi->progressBar = Engine::RectTransform::Of(*bar);
            scene->loadingUi = loadingUi;
            ui = loadingUi;
        });
        builds["Loading"] = 0;
    }
    // -1 marks a bar that no longer exists, as distinct from one that is still empty.
    float BarWidth() { return ui ? ui->progressBar->rect().width : -1.f; }

    // Turns false once the object is destroyed, so a test can check that the screen is gone
    // without touching freed memory.
    Engine::Ref<LoadingUi> ui;
    int banners = 0;
};
}  // namespace

TEST_F(LoadingTest, TheBarRunsOverTheFakeTimeThenGameplayOpens) {
    SceneManager::OpenScene(SceneID::Loading);
    Frames(2);
    ASSERT_TRUE(ui);
    Config* config = Config::Instance();
    EXPECT_TRUE(config->isLoading);
    Frames(3);  // the internet check answers
    // A failed internet check is logged but does not stop loading: the bar goes on and Gameplay
    // still opens.
    EXPECT_FALSE(config->internetConnected);
    EXPECT_TRUE(log_.Contains("Error"));
    EXPECT_TRUE(log_.Contains("Internet Not Available"));

    // One second of two is t = 0.5, and 1 - 0.5 * 0.5 = 0.75, about 600 of the 800 units. The
    // tolerance allows for the frames ticked before.
    Seconds(1.f);
    // The default ease (OutQuad): three quarters of the bar at half time.
    EXPECT_NEAR(ui->loadProcess, 0.75f, 0.05f);
    EXPECT_NEAR(BarWidth(), kFullWidth * ui->loadProcess, 0.5f);
    EXPECT_FLOAT_EQ(ui->progressBar->rect().height, 40.f) << "height unchanged";
    EXPECT_TRUE(config->isLoading);
    EXPECT_FALSE(LoadingUi::Completed());
    EXPECT_EQ(banners, 0);

    ASSERT_TRUE(Until([&] { return !config->isLoading; }, 120));
    EXPECT_EQ(banners, 1);
    EXPECT_TRUE(LoadingUi::Completed());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(manager->Held(SceneID::Loading), nullptr) << "Loading closed";
    EXPECT_TRUE(manager->IsVisible(SceneID::Gameplay));
    EXPECT_FALSE(ui) << "the bar's object is gone";
}

TEST_F(LoadingTest, JoinGameFinishesTheBarInOneSecond) {
    SceneManager::OpenScene(SceneID::Loading);
    Frames(6);
    Seconds(0.5f);
    const float at = ui->loadProcess;
    // Makes sure the bar is well under way, so the comparison after JoinGame starts from a real
    // position.
    ASSERT_GT(at, 0.2f);
    ui->JoinGame();
    Seconds(0.5f);
    EXPECT_GT(ui->loadProcess, at);
    EXPECT_LT(ui->loadProcess, 1.f);
    // 0.5 + 0.55 s is just over the promised second. The total is still below the two seconds of
    // the fake load, so only JoinGame can have finished the bar.
    Seconds(0.55f);
    EXPECT_FALSE(Config::Instance()->isLoading);
    EXPECT_EQ(banners, 1);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(manager->IsVisible(SceneID::Gameplay));
}

TEST_F(LoadingTest, JoinGameBeforeTheCheckAnswersIsNotUndoneByIt) {
    Engine::Settings::Mutable().serviceDelaySeconds = 0;
    SceneManager::OpenScene(SceneID::Loading);
    Frames(2);
    ASSERT_TRUE(ui);
    ui->JoinGame();
    // Past JoinGame's one second but short of the fake two, so a check answer that restarted the
    // normal run would leave the bar unfinished here.
    Seconds(1.1f);
    EXPECT_TRUE(LoadingUi::Completed());
    EXPECT_EQ(banners, 1) << "finished once";
}
