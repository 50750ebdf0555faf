// What the player sees around the start of a run: one start prompt and the home screen's finger
// while a drag can start the run, neither once it has started.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Objects.h"
#include "engine/ui/Text.h"
#include "game/battle/GameController.h"
#include "game/battle/Gameplay.h"
#include "game/battle/Level.h"
#include "game/battle/PlayerController.h"
#include "game/battle/UiController.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/HomeUI.h"
#include "game/profile/Profile.h"
#include "tests/content/MetaScreensSupport.h"

using namespace Vexlore;
using Vexlore::Testing::MetaScreensTest;

namespace {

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
