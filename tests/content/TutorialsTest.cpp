// The four one-time lessons, played with the pointer on a fresh profile: what starts each, its
// steps, the flag it leaves and that it does not come back.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/runner/PlayerController.h"
#include "game/meta/CardSelectedInfo.h"
#include "game/meta/EventTutorial.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/HomeUI.h"
#include "game/meta/PanelCollection.h"
#include "game/meta/PanelHero.h"
#include "game/meta/SelectingCard.h"
#include "game/meta/TutorialSelectCard.h"
#include "game/meta/TutorialSpotlight.h"
#include "game/meta/UpgradeTutorial.h"
#include "game/profile/Profile.h"
#include "tests/content/MetaScreensSupport.h"

using namespace Vexlore;
using Vexlore::Testing::MetaScreensTest;

namespace {

bool RunnerCanMove() {
    PlayerController* runner = PlayerController::Instance();
    return runner && runner->canMove;
}

class TutorialsTest : public MetaScreensTest {
protected:
    // A fresh profile at `level`; the home screens open over the track.
    void OpenAt(int level, std::function<void()> more = {}) {
        Boot([level, more] {
            Profile::SetLevel(level);
            if (more) more();
        });
        ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    }
    // Plays a lost level's restart: the screens close and open again at the same level counter.
    void ReopenLevel() {
        SceneManager::CloseScene(SceneID::HomeUI);
        SceneManager::CloseScene(SceneID::GlobalUI);
        SceneManager::ReloadScene(SceneID::Gameplay);
        game->Frames(3);
        ASSERT_TRUE(game->BootToGameplay());
        ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    }
    // Taps the upgrade lesson's hole: whatever real button is under it takes the tap.
    void TapHole(const UpgradeTutorial& lesson) {
        const TutorialSpotlight& light = *lesson.spotlight;
        ASSERT_TRUE(light.target);
        game->Tap(light.target->ScreenCenter());
        game->Frame();
    }
};

}  // namespace

TEST_F(TutorialsTest, SelectCardLessonStepsThroughCardUseSlotAndClose) {
    OpenAt(1);
    GlobalUI* hud = GlobalUI::Instance();
    HomeUI* home = HomeUI::Instance();
    auto* lesson = game->FindComponent<TutorialSelectCard>("TutorialSelectCard", true);
    ASSERT_NE(lesson, nullptr);
    ASSERT_TRUE(hud->btnOpenCollection->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hud->btnOpenLuckyPanel->gameObject()->activeInHierarchy());

    // The CARDS button leads to the lesson, not the collection.
    ASSERT_TRUE(game->TapWidget("BtnOpenCollection"));
    game->Frame();
    EXPECT_TRUE(hud->panelTutorialSelectCard->activeInHierarchy());
    EXPECT_FALSE(hud->panelCollection->activeInHierarchy());
    EXPECT_FALSE(home->panelSelectCardStart->activeInHierarchy());
    EXPECT_FALSE(RunnerCanMove());
    EXPECT_FALSE(lesson->btnUseTutorial->gameObject()->activeInHierarchy());
    EXPECT_FALSE(lesson->slot->activeInHierarchy());
    EXPECT_FALSE(lesson->close->activeInHierarchy());
    EXPECT_FALSE(lesson->imgCardFirst.empty());  // the player's first card is on show

    ASSERT_TRUE(game->TapWidget("BtnTutorialCard"));
    EXPECT_TRUE(lesson->btnUseTutorial->gameObject()->activeInHierarchy());
    EXPECT_FALSE(lesson->imgCard->gameObject()->activeInHierarchy());
    EXPECT_FALSE(lesson->handCard->activeInHierarchy());

    ASSERT_TRUE(game->TapWidget("BtnUseTutorial"));
    EXPECT_FALSE(lesson->card->activeInHierarchy());
    EXPECT_TRUE(lesson->slot->activeInHierarchy());
    EXPECT_TRUE(lesson->imgOutline->activeInHierarchy());
    EXPECT_FALSE(Profile::HasSelectedCard(0));

    ASSERT_TRUE(game->TapWidget("BtnTutorialSlot"));
    EXPECT_TRUE(lesson->close->activeInHierarchy());
    EXPECT_FALSE(lesson->imgOutline->activeInHierarchy());
    EXPECT_FALSE(lesson->handUse->activeInHierarchy());
    EXPECT_EQ(lesson->imgOg->sprite, lesson->imgCardFirst);
    // The card the player put in is in the loadout, and both slot rows show it.
    ASSERT_TRUE(Profile::HasSelectedCard(0));
    EXPECT_EQ(Profile::TakeInformationSelectedCard(0), lesson->cardFirst);
    EXPECT_EQ(home->listSlotPickCard[0]->imgSelectedCard->sprite, lesson->imgCardFirst);
    EXPECT_TRUE(hud->listSelectedCard[0]->imgSelectedCard->enabled());
    EXPECT_FALSE(Profile::IsTutorialSelectCard());

    ASSERT_TRUE(game->TapWidget("BtnCloseTutorialCard"));
    EXPECT_TRUE(Profile::IsTutorialSelectCard());
    EXPECT_FALSE(hud->panelTutorialSelectCard->activeInHierarchy());
    EXPECT_TRUE(home->panelSelectCardStart->activeInHierarchy());
    EXPECT_TRUE(RunnerCanMove());
    // The wheel takes the collection button's place.
    EXPECT_FALSE(hud->btnOpenCollection->gameObject()->activeInHierarchy());
    EXPECT_TRUE(hud->btnOpenLuckyPanel->gameObject()->activeInHierarchy());

    // From now on a home slot opens the collection itself, in this level and after a restart of
    // the game from its save.
    ASSERT_TRUE(game->TapWidget("Slot1"));
    EXPECT_TRUE(hud->panelCollection->activeInHierarchy());
    EXPECT_FALSE(hud->panelTutorialSelectCard->activeInHierarchy());
    game->Frames(5);
    game->Restart();
    ASSERT_TRUE(game->BootToGameplay());
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    hud = GlobalUI::Instance();
    EXPECT_TRUE(Profile::IsTutorialSelectCard());
    EXPECT_FALSE(hud->btnOpenCollection->gameObject()->activeInHierarchy());
    ASSERT_TRUE(game->TapWidget("Slot2"));
    EXPECT_TRUE(hud->panelCollection->activeInHierarchy());
    EXPECT_FALSE(hud->panelTutorialSelectCard->activeInHierarchy());
}

TEST_F(TutorialsTest, SelectCardLessonKeepsACardAlreadyInTheFirstSlot) {
    // A mid-game player who has never seen the lesson (the test profile at level 17).
    OpenAt(17, [] { Profile::SaveInformationSelectedCard(0, CardType::Sword); });
    ClaimTodayIfShown();
    GlobalUI* hud = GlobalUI::Instance();
    ASSERT_TRUE(hud->btnOpenCollection->gameObject()->activeInHierarchy());
    ASSERT_TRUE(game->TapWidget("Slot0"));
    for (const char* step : {"BtnTutorialCard", "BtnUseTutorial", "BtnTutorialSlot", "BtnCloseTutorialCard"})
        ASSERT_TRUE(game->TapWidget(step)) << step;
    EXPECT_EQ(Profile::TakeInformationSelectedCard(0), CardType::Sword);
    EXPECT_TRUE(Profile::IsTutorialSelectCard());
    // The next level's HUD has no CARDS button and no lesson behind the slots.
    ReopenLevel();
    EXPECT_FALSE(GlobalUI::Instance()->btnOpenCollection->gameObject()->activeInHierarchy());
    ClaimTodayIfShown();
    ASSERT_TRUE(game->TapWidget("Slot0"));
    EXPECT_TRUE(GlobalUI::Instance()->panelCollection->activeInHierarchy());
}

TEST_F(TutorialsTest, HeroLessonAtLevelTwoWaitsForTheHomeLessonThenLeadsToASummon) {
    OpenAt(2, [] { Profile::SetSoulAmount(1); });
    GlobalUI* hud = GlobalUI::Instance();
    auto* lesson = static_cast<UpgradeTutorial*>(hud->tutorialUpgradeHero.get());
    ASSERT_NE(lesson, nullptr);
    EXPECT_FALSE(hud->tutorialUpgradeCard->gameObject()->activeSelf());
    // The home screen's own level-2 lesson comes first; this one waits under it.
    ASSERT_TRUE(HomeUI::Instance()->LessonShown());
    EXPECT_EQ(lesson->step(), UpgradeTutorial::Step::Waiting);
    EXPECT_FALSE(lesson->spotlight->gameObject()->activeInHierarchy());
    ASSERT_TRUE(game->TapWidget("BtnUpDamageTutorial"));
    ASSERT_TRUE(game->TapWidget("BtnUpHpTutorial"));
    game->Frames(2);

    ASSERT_EQ(lesson->step(), UpgradeTutorial::Step::ButtonBottom);
    EXPECT_TRUE(lesson->ButtonBottom->activeInHierarchy());
    EXPECT_FALSE(lesson->ButtonUpgrade->activeInHierarchy());
    EXPECT_EQ(lesson->spotlight->target.get(),
              Engine::RectTransform::Of(*lesson->targetBottom->gameObject()));
    EXPECT_EQ(static_cast<TutorialUpgradeHero*>(lesson)->txtSoul->text, "1");
    EXPECT_FALSE(RunnerCanMove());
    // The lesson points with its own hand; the home screen's drag finger is put away meanwhile.
    Engine::GameObject* finger = HomeUI::Instance()->hand.get();
    ASSERT_NE(finger, nullptr);
    EXPECT_FALSE(finger->activeSelf());
    // The dim around the hole takes taps and does nothing with them.
    game->Tap(Engine::Vec2(540, 1700));
    EXPECT_EQ(lesson->step(), UpgradeTutorial::Step::ButtonBottom);

    TapHole(*lesson);  // the real HERO tab
    EXPECT_TRUE(hud->panelHero->activeInHierarchy());
    ASSERT_EQ(lesson->step(), UpgradeTutorial::Step::ButtonUpgrade);
    EXPECT_TRUE(lesson->ButtonUpgrade->activeInHierarchy());
    EXPECT_EQ(lesson->txtHintUpgrade->text, lesson->hintUpgrade);
    game->Tap(Engine::Vec2(540, 1700));
    EXPECT_EQ(lesson->step(), UpgradeTutorial::Step::ButtonUpgrade);  // the summon can be paid

    TapHole(*lesson);  // the real SUMMON 1
    EXPECT_EQ(Profile::SoulAmount(), 0);
    EXPECT_EQ(Profile::CountStatRolled(), 1);
    EXPECT_EQ(lesson->step(), UpgradeTutorial::Step::Closed);
    EXPECT_FALSE(lesson->gameObject()->activeSelf());
    EXPECT_TRUE(Profile::IsTutorialUpgradeHero());
    EXPECT_TRUE(RunnerCanMove());
    EXPECT_TRUE(finger->activeSelf()) << "and back once the lesson is over";

    // Lost and played again: the lesson does not come back.
    ReopenLevel();
    EXPECT_FALSE(GlobalUI::Instance()->tutorialUpgradeHero->gameObject()->activeSelf());
}

TEST_F(TutorialsTest, UpgradeLessonShortOfTheCurrencyClosesOnATap) {
    OpenAt(2, [] {
        Profile::SetSoulAmount(0);
        Profile::SetIsTutorialLevel2(true);
    });
    auto* lesson = static_cast<UpgradeTutorial*>(GlobalUI::Instance()->tutorialUpgradeHero.get());
    game->Frame();
    ASSERT_EQ(lesson->step(), UpgradeTutorial::Step::ButtonBottom);
    TapHole(*lesson);
    ASSERT_EQ(lesson->step(), UpgradeTutorial::Step::ButtonUpgrade);
    EXPECT_EQ(lesson->txtHintUpgrade->text, lesson->hintShort);
    TapHole(*lesson);  // SUMMON 1 is off: nothing happens
    EXPECT_EQ(lesson->step(), UpgradeTutorial::Step::ButtonUpgrade);
    game->Tap(Engine::Vec2(540, 1700));
    EXPECT_EQ(lesson->step(), UpgradeTutorial::Step::Closed);
    EXPECT_TRUE(Profile::IsTutorialUpgradeHero());
}

TEST_F(TutorialsTest, CardLessonAtLevelEightComesAfterTheCalendarAndSpendsCoins) {
    OpenAt(8, [] {
        Profile::SetCoinAmount(300);
        Profile::SetIsTutorialSelectCard(true);
    });
    GlobalUI* hud = GlobalUI::Instance();
    auto* lesson = static_cast<UpgradeTutorial*>(hud->tutorialUpgradeCard.get());
    EXPECT_FALSE(hud->tutorialUpgradeHero->gameObject()->activeSelf());
    ASSERT_TRUE(Active("PanelDaily"));  // the day's calendar opens at the same time
    EXPECT_EQ(lesson->step(), UpgradeTutorial::Step::Waiting);
    CloseDailyIfShown();
    game->Frame();
    ASSERT_EQ(lesson->step(), UpgradeTutorial::Step::ButtonBottom);
    EXPECT_EQ(static_cast<TutorialUpgradeCard*>(lesson)->moneyTxt->text, "300");

    TapHole(*lesson);  // the real CARDS tab
    EXPECT_TRUE(hud->panelCollection->activeInHierarchy());
    ASSERT_EQ(lesson->step(), UpgradeTutorial::Step::ButtonUpgrade);
    EXPECT_EQ(lesson->targetUpgrade.get(), hud->panelCollection->GetComponent<PanelCollection>()->x1.get());
    TapHole(*lesson);  // the real SUMMON 1
    EXPECT_EQ(Profile::CoinAmount(), 200);
    EXPECT_EQ(lesson->step(), UpgradeTutorial::Step::Closed);
    EXPECT_TRUE(Profile::IsTutorialUpgradeCard());
    EXPECT_FALSE(Profile::IsTutorialUpgradeHero());  // each lesson has its own flag
}

TEST_F(TutorialsTest, DragHintGoesAfterFiveSecondsAndNeverComesBack) {
    OpenAt(1);
    auto* hint = game->FindComponent<EventTutorial>("TouchField", true);
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->gameObject()->activeInHierarchy());  // the home screen lets the field up
    EXPECT_TRUE(hint->tutorialMove->activeInHierarchy());
    EXPECT_FALSE(Profile::IsTutorialRotateCamera());
    // It came up with the home screen, a second or two ago.
    game->Seconds(2);
    EXPECT_TRUE(hint->tutorialMove->activeSelf());
    game->Seconds(EventTutorial::kShowSeconds - 1.5f);
    EXPECT_FALSE(hint->tutorialMove->activeSelf());
    EXPECT_TRUE(Profile::IsTutorialRotateCamera());

    ReopenLevel();
    hint = game->FindComponent<EventTutorial>("TouchField", true);
    ASSERT_TRUE(hint->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hint->tutorialMove->activeSelf());
}

TEST_F(TutorialsTest, DragHintGoesAtTheFirstPressOnTheField) {
    OpenAt(1);
    auto* hint = game->FindComponent<EventTutorial>("TouchField", true);
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->tutorialMove->activeInHierarchy());
    // Where the player puts a finger to start: the drag field takes the press.
    const Engine::Vec2 start(540, 600);
    game->Press(start);
    EXPECT_FALSE(hint->tutorialMove->activeSelf());
    EXPECT_TRUE(Profile::IsTutorialRotateCamera());
    game->Release();
}
