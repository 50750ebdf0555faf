// What the player sees around the start of a run and in the battle view: one start prompt and the
// home screen's finger while a drag can start the run, neither once it has started, and the hand
// of cards clear of the banner at the foot of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Objects.h"
#include "engine/ui/Text.h"
#include "engine/visual/SpriteRenderer.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/PlayerController.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/HomeUI.h"
#include "game/profile/Profile.h"
#include "tests/content/MetaScreensSupport.h"

using namespace Vexlore;
using Vexlore::Testing::MetaScreensTest;

namespace {

// The banner ad strip: 150 pixels at the foot of a 1080 x 1920 screen.
constexpr float kBannerShare = 150.f / 1920.f;

class RunView : public MetaScreensTest {
protected:
    void BootAtLevel(int level, int loadout) {
        Boot([level, loadout] {
            Profile::SetLevel(level);
            Profile::SetCoinAmount(1000);
            Profile::SetIsTutorialSelectCard(true);
            Profile::SetIsTutorialUpgradeHero(true);
            Profile::SetIsTutorialUpgradeCard(true);
            const CardType cards[] = {CardType::Plus_1, CardType::Plus_2, CardType::x_x_2};
            for (int i = 0; i < loadout; ++i) Profile::SaveInformationSelectedCard(i, cards[i]);
        });
        ASSERT_TRUE(game->RunUntil(
            [&] {
                Gameplay* gameplay = Gameplay::Instance();
                return game->IsOpen(SceneID::HomeUI) && game->IsOpen(SceneID::GlobalUI) && gameplay &&
                       gameplay->Level && gameplay->Level->rosterDone() && GameController::Instance() &&
                       UiController::Instance() && PlayerController::Instance();
            },
            20));
        game->Seconds(1.2f);  // the battle HUD lets its blocker down
        // From level 3 the login calendar comes up first; the player closes it.
        game->TapWidget("BtnCloseDaily");
        home = HomeUI::Instance();
        referee = GameController::Instance();
        ASSERT_NE(home, nullptr);
        ASSERT_NE(home->hand, nullptr);
    }

    void StartRun() {
        const Engine::Vec2 from(540, 1400);  // open ground between the home screen's widgets
        game->Drag(from, from + Engine::Vec2(60, 0), 6);
        ASSERT_EQ(referee->currentState(), GameState::Running);
        game->Seconds(0.3f);  // the home screen closes 0.1 s after the start
    }

    void RunTrack() {
        ASSERT_TRUE(game->RunUntil([&] { return referee->currentState() != GameState::Running; }, 90));
        ASSERT_EQ(referee->currentState(), GameState::Strategy);
    }

    // The start prompts on screen, whatever their case.
    static int PromptsShown() {
        int shown = 0;
        for (Engine::Text* text : Engine::FindObjectsOfType<Engine::Text>()) {
            std::string s = text->text;
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
            if (s == "drag to start" && text->gameObject()->activeInHierarchy()) ++shown;
        }
        return shown;
    }

    bool HandShown() const { return home->hand && home->hand->activeInHierarchy(); }

    HomeUI* home = nullptr;
    GameController* referee = nullptr;
};

}  // namespace

TEST_F(RunView, OnePromptAndTheFingerUntilTheRunStartsAndNeitherAfter) {
    BootAtLevel(1, 0);
    EXPECT_EQ(PromptsShown(), 1);
    EXPECT_TRUE(HandShown());

    StartRun();
    EXPECT_EQ(PromptsShown(), 0);
    EXPECT_FALSE(HandShown());

    // At the castle the chicken lesson switches the drag field back on; the finger stays away.
    RunTrack();
    ASSERT_TRUE(game->RunUntil([&] { return Active("BtnUnderstand"); }, 5));
    ASSERT_TRUE(game->TapWidget("BtnUnderstand"));
    game->Seconds(0.5f);
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(PromptsShown(), 0);
}

TEST_F(RunView, FingerWaitsWhileTheUpgradeLessonHoldsTheDragField) {
    BootAtLevel(2, 1);
    ASSERT_TRUE(home->panelTutorialLevel2->activeInHierarchy());
    EXPECT_FALSE(HandShown());

    home->TutorialUpgradeDamage();
    home->TutorialUpgradeHp();  // ends the lesson and gives the drag field back
    game->Frames(2);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(PromptsShown(), 1);
}

TEST_F(RunView, BattleHandSitsAboveTheBanner) {
    BootAtLevel(3, 3);
    StartRun();
    RunTrack();
    game->Seconds(3);  // the camera and the hand settle in the battle view
    PlayerController* runner = PlayerController::Instance();
    ASSERT_FALSE(runner->listCard.empty());
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    const float bannerTop = kBannerShare * static_cast<float>(Engine::Screen::height());
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    for (const auto& ref : runner->listCard) {
        Card* card = ref.get();
        ASSERT_NE(card, nullptr);
        Engine::SpriteRenderer* face = card->card.get();
        ASSERT_NE(face, nullptr);
        const Engine::Vec2 half = face->size * 0.5f;
        for (Engine::Vec2 corner :
             {Engine::Vec2(-1, -1), Engine::Vec2(1, -1), Engine::Vec2(-1, 1), Engine::Vec2(1, 1)}) {
            const Engine::Vec3 world = face->transform().TransformPoint(Engine::Vec3(corner * half, 0));
            const Engine::Vec3 screen = camera->WorldToScreenPoint(world);
            SCOPED_TRACE(card->gameObject()->name);
            EXPECT_GT(screen.z, 0);
            EXPECT_GE(screen.y, bannerTop);
            EXPECT_LE(screen.y, height);
            EXPECT_GE(screen.x, 0);
            EXPECT_LE(screen.x, width);
        }
    }
}
