// The Gameplay scene as the game boots into it: the first level built from its designer file,
// its roster standing one unit per frame, the castle up and the home screens open.
#include <gtest/gtest.h>

#include "engine/pool/TemplatePool.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/units/Pool.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/ShellLinks.h"
#include "tests/support/GameHarness.h"

namespace Vexlore {
namespace {

TEST(GameplaySceneTest, BootBuildsTheFirstLevelAndPlacesItsRoster) {
    Testing::GameHarness game;
    ASSERT_TRUE(game.BootToGameplay());
    Gameplay* gameplay = Gameplay::Instance();
    ASSERT_NE(gameplay, nullptr);
    ASSERT_TRUE(gameplay->Level);
    EXPECT_EQ(gameplay->Level->gameObject()->name, "Level1(Clone)");
    EXPECT_EQ(gameplay->curLevelConfig.level, 1);
    ASSERT_TRUE(game.RunUntil([&] { return gameplay->Level->rosterDone(); }, 5));
    GameController* battle = GameController::Instance();
    ASSERT_NE(battle, nullptr);
    // Level1: two allies and three enemies.
    EXPECT_EQ(battle->listPlayer.size(), 2u);
    EXPECT_EQ(battle->listEnemy.size(), 3u);
    EXPECT_EQ(battle->currentState(), GameState::Wait);
    EXPECT_TRUE(gameplay->Level->castleSelected);
    EXPECT_TRUE(gameplay->Level->castleSelected->activeInHierarchy());
    // The game manager hands out the battle's unit pool.
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::Instance()->pool.get(), Pool::Current());
    EXPECT_TRUE(game.IsOpen(SceneID::HomeUI));

    // Before a reload the level's units go back to the pool, reset, for the next level to reuse.
    std::vector<Engine::Ref<PlayerBase>> units(battle->listPlayer.begin(), battle->listPlayer.end());
    units.insert(units.end(), battle->listEnemy.begin(), battle->listEnemy.end());
    for (const auto& u : units) EXPECT_TRUE(Engine::TemplatePool::IsSpawned(u->gameObject()));
    ASSERT_TRUE(ShellLinks::Get().returnLevelUnits);
    ShellLinks::Get().returnLevelUnits();
    for (const auto& u : units) {
        ASSERT_TRUE(u);
        EXPECT_FALSE(Engine::TemplatePool::IsSpawned(u->gameObject()));
        EXPECT_FALSE(u->gameObject()->activeSelf());
    }
}

}  // namespace
}  // namespace Vexlore
