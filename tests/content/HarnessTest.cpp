/*
 * Boots the game shell in a harness with a small extra Gameplay screen, one button and one tagged
 * label, and checks what the harness promises other tests. Input goes in as taps and drags and
 * comes back as a click count; text is read by widget name. The other two tests follow the data
 * folder: it survives a restart of one harness and disappears with the harness itself.
 */
#include <gtest/gtest.h>

#include "content/SceneTable.h"
#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/Profile.h"
#include "tests/support/GameHarness.h"

using namespace Vexlore;
using Vexlore::Testing::GameHarness;
using Vexlore::Testing::HarnessOptions;

namespace {
// Outlives each harness, so a test that counts clicks sets it to zero first. At namespace scope
// the click listener can reach it without a capture.
int g_clicks = 0;

// Gameplay with one button and one label, added to the shell's root.
HarnessOptions WithButton() {
    HarnessOptions o;
    o.shellOnly = true;
    o.beforeBoot = [] {
        Content::SceneTable::Extend(SceneID::Gameplay, [](Engine::Scene& scene) {
            Engine::GameObject* root = Content::SceneTable::ScreenRoot(scene);
            Engine::Canvas* canvas = Content::MakeCanvas("TestCanvas", 20, &root->transform());
            Engine::Image* image =
                Content::MakeImage("PlayButton", &canvas->transform(), Engine::Color{1, 1, 1, 1},
                                   Engine::Vec2(300, 120), Engine::Vec2(0, -200));
            auto* button = image->gameObject()->AddComponent<Engine::Button>();
            button->onClick.AddListener([] { ++g_clicks; });
            Content::MakeText("Label", &canvas->transform(), "<color=#ff0000>Play</color> now", 40,
                              Engine::Vec2(300, 80));
        });
    };
    return o;
}
}  // namespace

TEST(Harness, TapsWidgetsAndReadsTexts) {
    g_clicks = 0;
    GameHarness game(WithButton());
    ASSERT_TRUE(game.BootToGameplay());
    // The label is made with colour tags around "Play"; TextOf gives the words without them.
    EXPECT_EQ(game.TextOf("Label"), "Play now");
    ASSERT_TRUE(game.TapWidget("PlayButton"));
    EXPECT_EQ(g_clicks, 1);
    game.Tap(game.ScreenCenterOf("PlayButton") + Engine::Vec2(0, 400));
    EXPECT_EQ(g_clicks, 1) << "a tap elsewhere clicks nothing";
    game.Drag(game.ScreenCenterOf("PlayButton"), game.ScreenCenterOf("PlayButton") + Engine::Vec2(0, 300));
    EXPECT_EQ(g_clicks, 1) << "a drag is no click";
    EXPECT_FALSE(game.TapWidget("NoSuchWidget"));
}

TEST(Harness, ARestartKeepsTheDataFolder) {
    GameHarness game(WithButton());
    ASSERT_TRUE(game.BootToGameplay());
    Profile::SetCoinAmount(1234);
    game.Frame();  // written once a frame
    game.Restart();
    ASSERT_TRUE(game.BootToGameplay());
    EXPECT_EQ(Profile::CoinAmount(), 1234);
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "save.dat"));
}

TEST(Harness, EachHarnessHasItsOwnFolderAndIsCleanedUp) {
    std::filesystem::path first;
    {
        GameHarness game(WithButton());
        // Copied to the outer variable because the harness ends with this block, and the path is
        // still needed to check that the folder went with it.
        first = game.DataFolder();
        EXPECT_TRUE(std::filesystem::exists(first / "settings.json"));
    }
    EXPECT_FALSE(std::filesystem::exists(first));
}
