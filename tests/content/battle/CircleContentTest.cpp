// The magic circle's pack on the booted game: the circle, its ground, the battle HUD and the spell
// templates in place; the blocker comes down and a drag starts the run.
#include <gtest/gtest.h>

#include "content/battle/CircleContent.h"
#include "engine/core/Objects.h"
#include "engine/physics/Physics.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/BattleUi.h"
#include "game/battle/GameController.h"
#include "game/battle/Gameplay.h"
#include "game/battle/MagicCircle.h"
#include "game/battle/PlayerController.h"
#include "game/battle/UiController.h"
#include "game/battle/UsableItem.h"
#include "tests/support/GameHarness.h"

namespace Vexlore {
namespace {

TEST(CircleContentTest, TheGameplaySceneCarriesTheCircleTheHudAndTheSpells) {
    Testing::GameHarness game;
    ASSERT_TRUE(game.BootToGameplay());
    UiController* hud = UiController::Instance();
    ASSERT_NE(hud, nullptr);
    MagicCircle* circle = hud->circle.get();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(MagicCircle::Instance(), circle);
    EXPECT_FALSE(circle->gameObject()->activeSelf()) << "inactive between drags";
    EXPECT_TRUE(Engine::FindObjectOfType<BattleUi>(true));
    const BattleTemplates& t = BattleTemplates::Get();
    for (const auto* spell : {&t.prefabTnt, &t.prefabPoison, &t.prefabMeteor, &t.prefabUfo}) {
        ASSERT_TRUE(*spell);
        EXPECT_EQ((*spell)->gameObject()->tag, "Disaster");
        EXPECT_TRUE((*spell)->box);
    }
    EXPECT_TRUE(t.effectCollectCard);
    EXPECT_TRUE(t.prefabPlayer && t.prefabEnemy);

    // The circle's ray finds the ground on the battlefield.
    Engine::RaycastHit hit;
    EXPECT_TRUE(Engine::Physics::Raycast({0, 10, 40}, {0, -1, 0}, 100, circle->layer, &hit));
    EXPECT_NEAR(hit.point.y, -0.02f, 1e-3f);
}

TEST(CircleContentTest, TheBlockerComesDownAndADragStartsTheRun) {
    Testing::GameHarness game;
    ASSERT_TRUE(game.BootToGameplay());
    UiController* hud = UiController::Instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return hud->screensReady(); }, 10));
    EXPECT_FALSE(hud->BlockCanvas->activeSelf());
    EXPECT_TRUE(hud->startGO->activeSelf());
    if (PlayerController::Instance())
        game.Drag({540, 700}, {640, 700});
    else
        hud->OnDragStart();  // no runner, so no start area: what its drag does
    EXPECT_TRUE(hud->isPlay);
    EXPECT_FALSE(hud->startGO->activeSelf());
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->currentState(), GameState::Running);
}

}  // namespace
}  // namespace Vexlore
