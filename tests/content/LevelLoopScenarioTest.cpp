// One level from the home screen to the next level, the way a player goes through it: the run is
// started by a drag, the battle is won (or lost), the result screen banks the earnings, "No thanks"
// closes it and the next level opens with the counter raised and the profile saved.
//
// Where the Gameplay scene has no runner on a track yet, the run is started and the battle decided
// through the referee instead (the phase is set and a side emptied), which is the path every win
// and loss goes through anyway.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Button.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/links/HudLinks.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/CardPlayBot.h"
#include "game/battle/runner/PlayerController.h"
#include "game/battle/units/PlayerBase.h"
#include "game/meta/DailyMissions.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/HomeUI.h"
#include "game/meta/WinUI.h"
#include "game/profile/Profile.h"
#include "tests/content/MetaScreensSupport.h"

using namespace Vexlore;
using Vexlore::Testing::MetaScreensTest;

namespace {

class LevelLoopScenario : public MetaScreensTest {
protected:
    static constexpr int kLevel = 3;

    // The player's state before the level.
    void BootAtLevel(int level = kLevel) {
        // Only the first run starts from here; a restart reads what the game saved.
        auto fresh = std::make_shared<bool>(true);
        Boot([fresh, level] {
            if (!*fresh) return;
            *fresh = false;
            Profile::SetLevel(level);
            Profile::SetCoinAmount(500);
            Profile::SetIsTutorialSelectCard(true);
            Profile::SetIsTutorialUpgradeHero(true);
            Profile::SetIsTutorialUpgradeCard(true);
            Profile::SaveInformationSelectedCard(0, CardType::Plus_1);
        });
        ASSERT_TRUE(game->RunUntil(
            [&] {
                Gameplay* scene = Gameplay::Instance();
                return game->IsOpen(SceneID::HomeUI) && game->IsOpen(SceneID::GlobalUI) && scene &&
                       scene->Level && scene->Level->rosterDone() && GameController::Instance();
            },
            20));
        game->Seconds(1.2f);  // the battle HUD lets its blocker down
        ClaimTodayIfShown();
        gameplay = Gameplay::Instance();
        referee = GameController::Instance();
        ASSERT_FALSE(referee->listPlayer.empty());
        ASSERT_FALSE(referee->listEnemy.empty());
    }

    // The first drag on the start area starts the run.
    void StartRun() {
        if (UiController::Instance() && PlayerController::Instance()) {
            const Engine::Vec2 from(540, 1400);  // open ground between the home screen's widgets
            game->Drag(from, from + Engine::Vec2(60, 0), 6);
        } else {
            // No start area in the scene: what its drag does.
            gameplay->Play();
            if (HudGlobalUiLink* hud = HudLinks::Get().globalUi.get()) {
                hud->HideBotUI();
                hud->HideTopHomeUi();
            }
            if (HudHomeUiLink* home = HudLinks::Get().homeUi.get()) home->CloseUpdate();
            referee->ChangeState(GameState::Running);
        }
        ASSERT_EQ(referee->currentState(), GameState::Running);
        EXPECT_EQ(gameplay->state(), Gameplay::State::Play);
    }

    // To the castle and the strategy phase.
    void RunTrack() {
        if (PlayerController::Instance()) {
            ASSERT_TRUE(game->RunUntil([&] { return referee->currentState() != GameState::Running; }, 90));
            ASSERT_EQ(referee->currentState(), GameState::Strategy);
        } else {
            game->Seconds(1);
            gameplay->CoinsEarned += 30;  // the coins a run picks up
            referee->ChangeState(GameState::Strategy);
        }
    }

    // Every card of the hand onto the circle; the number played.
    int PlayCards() {
        PlayerController* runner = PlayerController::Instance();
        if (!runner) return 0;
        game->Seconds(2.5f);  // the camera and the hand settle in the battle view
        int played = 0;
        while (!runner->listCard.empty() && referee->currentState() == GameState::Strategy && played < 20) {
            const Card* card = CardPlayBot::CardAt(0);
            const auto target = card ? CardPlayBot::SuggestTarget(card->cardType) : std::nullopt;
            const size_t before = runner->listCard.size();
            if (!target || !CardPlayBot::PlayCard(0, *target, [&] { game->Frame(); })) break;
            game->Frames(3);
            if (runner->listCard.size() >= before) break;
            ++played;
        }
        return played;
    }

    // Everyone on one side falls.
    void EmptySide(bool enemies) {
        const UnitList side = enemies ? referee->listEnemy : referee->listPlayer;
        for (const auto& unit : side)
            if (unit) unit->Dead();
    }

    Gameplay* gameplay = nullptr;
    GameController* referee = nullptr;
};

}  // namespace

TEST_F(LevelLoopScenario, WinBanksTheLevelAndOpensTheNextOne) {
    BootAtLevel();
    HomeUI* home = HomeUI::Instance();
    GlobalUI* hud = GlobalUI::Instance();
    EXPECT_EQ(hud->levelText->text, "Level 3");
    EXPECT_TRUE(hud->homeTopUi->activeSelf());

    StartRun();
    game->Seconds(0.8f);
    // The run starts with the loadout in hand.
    if (PlayerController* runner = PlayerController::Instance()) {
        ASSERT_FALSE(runner->listCard.empty());
        EXPECT_EQ(runner->listCard.front()->cardType, CardType::Plus_1);
    }
    // The home layer gave way to the gameplay layer.
    EXPECT_FALSE(home->updateUIGO->activeSelf());
    EXPECT_FALSE(hud->botUi->activeSelf());
    EXPECT_FALSE(hud->homeTopUi->activeSelf());
    EXPECT_TRUE(hud->gameplayTopUi->activeSelf());
    EXPECT_TRUE(hud->moneyBarObj->activeSelf());

    RunTrack();
    Profile::ClearListMission();
    Profile::AddDailyMissionDoing(0, TypeMission::LoseBattles, 0);
    const int played = PlayCards();
    if (PlayerController::Instance()) {
        EXPECT_GT(played, 0);
    }
    // The battle is decided by its last enemy falling.
    if (referee->currentState() == GameState::Strategy) referee->ChangeState(GameState::Combat);
    EmptySide(true);

    // Two seconds after the castle falls the counter rises; one second later the win screen opens.
    ASSERT_TRUE(game->RunUntil([] { return Profile::Level() == kLevel + 1; }, 5));
    EXPECT_FALSE(game->IsOpen(SceneID::WinUI));
    const int e = gameplay->CoinsEarned, r = gameplay->curLevelConfig.coinReward, s = gameplay->SoulEarned;
    const int h = static_cast<int>(referee->listPlayer.size());
    EXPECT_GT(r, 0);
    EXPECT_GT(s, 0);
    EXPECT_GT(h, 0);
    const int coins = Profile::CoinAmount(), souls = Profile::SoulAmount(), hammers = Profile::HammerAmount();

    ASSERT_TRUE(game->RunUntil([&] { return game->IsOpen(SceneID::WinUI); }, 3));
    game->Frames(2);
    EXPECT_EQ(Profile::CoinAmount(), coins + e + r);
    EXPECT_EQ(Profile::SoulAmount(), souls + s);
    EXPECT_EQ(Profile::HammerAmount(), hammers + h);
    WinUI* win = WinUI::Instance();
    EXPECT_EQ(win->txtMoneyCollectX1->text, std::to_string(e + r));
    EXPECT_EQ(win->txtSoulCollectX1->text, std::to_string(s));
    EXPECT_EQ(win->txtHammerCollectX1->text, std::to_string(h));
    EXPECT_EQ(DailyMissions::MissionIn(0)->currentProgress, 0) << "a win is no loss";

    // "No thanks": the plain reward stays, the next card's progress shows, and its button goes on.
    ASSERT_TRUE(game->TapWidget("BtnNoThanks"));
    EXPECT_EQ(Profile::CoinAmount(), coins + e + r);
    ASSERT_TRUE(game->RunUntil([&] { return win->panelNewCard->activeSelf(); }, 2));
    const Engine::Ref<Gameplay> left(gameplay);  // the level just played, gone with the reload
    ASSERT_TRUE(game->TapWidget("BtnContinue"));

    ASSERT_TRUE(game->RunUntil(
        [&] {
            return !left && Gameplay::Instance() && !game->IsOpen(SceneID::WinUI) &&
                   game->IsOpen(SceneID::HomeUI) && game->IsOpen(SceneID::GlobalUI) && GlobalUI::Instance();
        },
        10));
    EXPECT_EQ(Profile::Level(), kLevel + 1);
    game->Frames(2);
    EXPECT_EQ(GlobalUI::Instance()->levelText->text, "Level 4");
    EXPECT_EQ(Gameplay::Instance()->CoinsEarned, 0);

    // Saved: the next run of the game starts at the next level with the banked earnings.
    const int banked = Profile::CoinAmount();
    game->Restart();
    ASSERT_TRUE(game->BootToGameplay());
    EXPECT_EQ(Profile::Level(), kLevel + 1);
    EXPECT_EQ(Profile::CoinAmount(), banked);
    EXPECT_EQ(Profile::HammerAmount(), hammers + h);
}

TEST_F(LevelLoopScenario, LossForfeitsOneHundredCoinsAndRetriesTheLevel) {
    BootAtLevel();
    StartRun();
    RunTrack();
    Profile::ClearListMission();
    Profile::AddDailyMissionDoing(0, TypeMission::LoseBattles, 0);
    Profile::AddDailyMissionDoing(1, TypeMission::WinBattles, 0);
    const int coins = Profile::CoinAmount(), souls = Profile::SoulAmount();
    EmptySide(false);  // all allies gone in the strategy phase: the loss is immediate
    ASSERT_TRUE(game->RunUntil([&] { return game->IsOpen(SceneID::LoseUI); }, 3));
    game->Frames(2);
    // The loss counts once for a "lose battles" mission and for nothing else.
    game->Seconds(1);
    EXPECT_EQ(DailyMissions::MissionIn(0)->currentProgress, 1);
    EXPECT_EQ(DailyMissions::MissionIn(1)->currentProgress, 0);
    const int e = gameplay->CoinsEarned, r = gameplay->curLevelConfig.coinReward;
    EXPECT_EQ(gameplay->CoinsLost, 100);
    EXPECT_EQ(Profile::CoinAmount(), coins + e + r - 100);
    EXPECT_EQ(Profile::SoulAmount(), souls + gameplay->SoulEarned);
    EXPECT_EQ(WinUI::Instance()->txtMoneyCollectX1->text, std::to_string(e + r - 100));
    EXPECT_EQ(Profile::Level(), kLevel);

    const Engine::Ref<Gameplay> left(gameplay);
    ASSERT_TRUE(game->TapWidget("BtnNoThanks"));
    ASSERT_TRUE(game->RunUntil(
        [&] {
            return !left && Gameplay::Instance() && !game->IsOpen(SceneID::LoseUI) &&
                   game->IsOpen(SceneID::HomeUI) && game->IsOpen(SceneID::GlobalUI);
        },
        10));
    EXPECT_EQ(Profile::Level(), kLevel);
    const int banked = Profile::CoinAmount();
    game->Restart();
    ASSERT_TRUE(game->BootToGameplay());
    EXPECT_EQ(Profile::CoinAmount(), banked);
}

TEST_F(LevelLoopScenario, ThreeCardsForAVideoAtTheCastle) {
    BootAtLevel();
    PlayerController* runner = PlayerController::Instance();
    if (!runner) GTEST_SKIP() << "no runner in the Gameplay scene";
    StartRun();
    RunTrack();
    HomeUI* home = HomeUI::Instance();
    ASSERT_TRUE(game->RunUntil(
        [&] { return home->btnAds3Cards->gameObject()->activeSelf() && home->btnAds3Cards->interactable; },
        8));
    const size_t hand = runner->listCard.size();
    home->btnAds3Cards->Press();
    ASSERT_TRUE(game->RunUntil([&] { return runner->listCard.size() == hand + 3; }, 5));
    EXPECT_FALSE(home->btnAds3Cards->gameObject()->activeSelf());
    game->Frames(3);
    EXPECT_EQ(game->Events("analytics", "mutiply_card_reward_watch_level_3").size(), 3u);
}

TEST_F(LevelLoopScenario, ChickenLessonOnTheFirstLevel) {
    BootAtLevel(1);
    PlayerController* runner = PlayerController::Instance();
    if (!runner) GTEST_SKIP() << "no runner in the Gameplay scene";
    HomeUI* home = HomeUI::Instance();
    EXPECT_TRUE(home->panelTutorialChicken->activeSelf());
    EXPECT_FALSE(home->btnUnderstandTutorialChicken->gameObject()->activeSelf());
    StartRun();
    RunTrack();
    // The runner shows the confirm button once it stands before the castle.
    ASSERT_TRUE(
        game->RunUntil([&] { return home->btnUnderstandTutorialChicken->gameObject()->activeSelf(); }, 8));
    const size_t hand = runner->listCard.size();
    home->btnUnderstandTutorialChicken->Press();
    EXPECT_FALSE(home->panelTutorialChicken->activeSelf());
    ASSERT_EQ(runner->listCard.size(), hand + 1);
    EXPECT_EQ(runner->listCard.back()->cardType, CardType::Chicken);
    EXPECT_FALSE(runner->isTutorial);
}
