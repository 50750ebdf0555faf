// The magic circle's pack on the booted game: the circle, its ground, the battle HUD and the spell
// templates in place; the blocker comes down and a drag starts the run.
#include <gtest/gtest.h>

#include <memory>

#include "content/battle/CircleContent.h"
#include "engine/core/Objects.h"
#include "engine/physics/Physics.h"
#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/circle/MagicCircle.h"
#include "game/battle/circle/UsableItem.h"
#include "game/battle/hud/BattleUi.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/CardPlayBot.h"
#include "game/battle/runner/PlayerController.h"
#include "game/battle/units/PlayerBase.h"
#include "game/profile/Profile.h"
#include "tests/support/GameHarness.h"

namespace Vexlore {
namespace {

// Boots the game to its gameplay scene and inspects what is there, without giving any input.
// Pointers are asserted before they are dereferenced, so a missing piece ends the test with a
// message instead of a crash.
TEST(CircleContentTest, TheGameplaySceneCarriesTheCircleTheHudAndTheSpells) {
    Testing::GameHarness game;
    ASSERT_TRUE(game.BootToGameplay());
    UiController* hud = UiController::Instance();
    ASSERT_NE(hud, nullptr);
    MagicCircle* circle = hud->circle.get();
    ASSERT_NE(circle, nullptr);
    // The HUD's reference and the singleton have to be one object, otherwise code reaching the
    // circle by the two routes would act on different circles.
    EXPECT_EQ(MagicCircle::Instance(), circle);
    EXPECT_FALSE(circle->gameObject()->activeSelf()) << "inactive between drags";
    EXPECT_TRUE(Engine::FindObjectOfType<BattleUi>(true));
    const BattleTemplates& t = BattleTemplates::Get();
    // The loop walks over addresses, so the template references are read in place and not copied.
    for (const auto* spell : {&t.prefabTnt, &t.prefabPoison, &t.prefabMeteor, &t.prefabUfo}) {
        ASSERT_TRUE(*spell);
        EXPECT_EQ((*spell)->gameObject()->tag, "Disaster");
        EXPECT_TRUE((*spell)->box);
    }
    EXPECT_TRUE(t.effectCollectCard);
    EXPECT_TRUE(t.prefabPlayer && t.prefabEnemy);

    // The circle's ray finds the ground on the battlefield.
    Engine::RaycastHit hit;
    // The ray starts at height 10 above z = 40, points straight down and is given the circle's own
    // layer. The height check allows only 0.001 either way, so ground at exactly 0 instead of
    // -0.02 would fail.
    EXPECT_TRUE(Engine::Physics::Raycast({0, 10, 40}, {0, -1, 0}, 100, circle->layer, &hit));
    EXPECT_NEAR(hit.point.y, -0.02f, 1e-3f);
}

TEST(CircleContentTest, TheBlockerComesDownAndADragStartsTheRun) {
    Testing::GameHarness game;
    ASSERT_TRUE(game.BootToGameplay());
    UiController* hud = UiController::Instance();
    ASSERT_NE(hud, nullptr);
    // Readiness has to come first: the blocker and the start prompt are checked in the state they
    // have once the screens are ready.
    ASSERT_TRUE(game.RunUntil([&] { return hud->screensReady(); }, 10));
    EXPECT_FALSE(hud->BlockCanvas->activeSelf());
    EXPECT_TRUE(hud->startGO->activeSelf());
    // A sideways drag of 100 at constant height. The start prompt was active just before it, so
    // the checks below show a change made by the drag.
    game.Drag({540, 700}, {640, 700});
    EXPECT_TRUE(hud->isPlay);
    EXPECT_FALSE(hud->startGO->activeSelf());
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->currentState(), GameState::Running);
}

TEST(CircleContentTest, AfterTheRunACardOfTheHandLandsOnTheArmyThroughTheCircle) {
    Testing::HarnessOptions options;
    // The hook captures this pointer by value, so copies of the hook share one flag. The profile
    // is written the first time the hook runs; a later run returns early and leaves the saved
    // progress alone.
    auto fresh = std::make_shared<bool>(true);
    options.beforeBoot = [fresh] {
        if (!*fresh) return;
        *fresh = false;
        Profile::SetLevel(3);
        Profile::SetIsTutorialSelectCard(true);
        Profile::SetIsTutorialUpgradeHero(true);
        Profile::SetIsTutorialUpgradeCard(true);
    };
    Testing::GameHarness game(options);
    ASSERT_TRUE(game.BootToGameplay());
    UiController* hud = UiController::Instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return hud->screensReady() && game.IsOpen(SceneID::HomeUI); }, 10));
    GameController* battle = GameController::Instance();
    ASSERT_NE(battle, nullptr);
    game.TapWidget("BtnCloseDaily");  // the login calendar comes up first from level 3
    game.Drag({540, 700}, {600, 700}, 6);
    ASSERT_EQ(battle->currentState(), GameState::Running) << "the start area's drag starts the run";
    // The wait ends on any state other than Running, so the assertion after it is what tells
    // Strategy from another ending.
    ASSERT_TRUE(game.RunUntil([&] { return battle->currentState() != GameState::Running; }, 90));
    ASSERT_EQ(battle->currentState(), GameState::Strategy);
    game.Seconds(2.5f);  // the camera and the hand settle in the battle view

    PlayerController* runner = PlayerController::Instance();
    ASSERT_NE(runner, nullptr);
    // A sword card joins the hand (traps on the track may have taken the loadout's).
    runner->GetSelectedCard(CardType::Sword);
    game.Seconds(1);
    // -1 means no sword was found. The loop does not stop at a match, so with swords at 1 and 4
    // the result is 4.
    int sword = -1;
    for (size_t i = 0; i < runner->listCard.size(); ++i)
        if (runner->listCard[i] && runner->listCard[i]->cardType == CardType::Sword)
            sword = static_cast<int>(i);
    ASSERT_GE(sword, 0);
    const auto target = CardPlayBot::SuggestTarget(CardType::Sword);
    ASSERT_TRUE(target);
    PlayerBase* ally = nullptr;
    // The suggestion is a position, not a unit, so the ally is found by comparing positions within
    // 0.001. Empty references in the list are skipped.
    for (const auto& u : battle->listPlayer)
        if (u && glm::distance(u->transform().position(), *target) < 1e-3f) ally = u.get();
    ASSERT_NE(ally, nullptr);
    // Both counts are taken before the card is played: 0 swords and 5 cards must become 1 and 4.
    const int swords = ally->amountSword;
    const size_t cards = runner->listCard.size();
    // The callback advances the game by one frame each time it is called, so the play goes through
    // the running game.
    ASSERT_TRUE(CardPlayBot::PlayCard(sword, *target, [&] { game.Frame(); }));
    EXPECT_EQ(ally->amountSword, swords + 1);
    EXPECT_EQ(runner->listCard.size(), cards - 1);
    EXPECT_FALSE(MagicCircle::Instance()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Vexlore
