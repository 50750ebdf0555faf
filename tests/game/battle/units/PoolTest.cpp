// The unit pool: templates by kind and side, ready units, reuse through the template pool.
#include <gtest/gtest.h>

#include "engine/pool/TemplatePool.h"
#include "game/battle/units/Pool.h"
#include "tests/game/battle/LevelTestKit.h"

namespace Vexlore {
namespace {

using LevelTests::Kit;
using LevelTests::UnitSpec;

// The flag picks the side's own template map, true being the enemy's. TryGetPrefab only tells
// whether a template exists, while GetPrefab hands out a unit that is already registered with the
// battle.
TEST(PoolTest, HandsOutInitialisedUnitsOfTheKindAndSide) {
    // Declared before the pool, so it is destroyed after it and the kit's world outlives the pool.
    Kit kit;
    Pool pool;
    pool.PrefabPlayerBases[TypeChar::Dino] =
        Kit::UnitTemplate("prefabDinoP", UnitSpec{.type = TypeChar::Dino});
    // Installing makes this pool both the current one and the one the battle links point to. The
    // tests below call their pool directly and do without it.
    pool.Install();
    EXPECT_EQ(Pool::Current(), &pool);
    EXPECT_TRUE(pool.TryGetPrefab(TypeChar::Dino, false));
    EXPECT_FALSE(pool.TryGetPrefab(TypeChar::Dino, true));
    EXPECT_EQ(pool.GetPrefab(TypeChar::Dino, true), nullptr);  // no enemy template of that kind
    // The failed request for an enemy must not leave anything on the enemy side.
    EXPECT_TRUE(kit.battle->listEnemy.empty());

    PlayerBase* unit = pool.GetPrefab(TypeChar::Dino, false);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->typeChar, TypeChar::Dino);
    EXPECT_EQ(unit->transform().position(), Engine::Vec3(0));
    EXPECT_EQ(unit->transform().parent(), nullptr);
    ASSERT_EQ(kit.battle->listPlayer.size(), 1u);  // Init registered it
    EXPECT_EQ(kit.battle->listPlayer[0].get(), unit);
    // The battle reaches the same pool through its links.
    EXPECT_TRUE(BattleLinks::Get().unitPool->TryGetPrefab(TypeChar::Dino, false));
}

// A despawned unit waits under its template, and the next request for that kind and side takes it
// back. The instance count of 1 shows that no second copy was made.
TEST(PoolTest, DespawnedUnitIsReusedNotCopiedAgain) {
    Kit kit;
    Pool pool;
    PlayerBase* templ = Kit::UnitTemplate("prefabFoxE", UnitSpec{.type = TypeChar::Fox, .isBot = true});
    pool.PrefabEnemyBases[TypeChar::Fox] = templ;
    PlayerBase* first = pool.GetPrefabObj(TypeChar::Fox, true);
    Engine::TemplatePool::Despawn(first->gameObject());
    kit.Frame();
    PlayerBase* second = pool.GetPrefabObj(TypeChar::Fox, true);
    EXPECT_EQ(second, first);
    EXPECT_EQ(Engine::TemplatePool::InstanceCount(*templ->gameObject()), 1);
}

// The caller gives position and parent, but the rotation is taken from the template: its 90
// degrees about y must survive the spawn. A parent of null is allowed.
TEST(PoolTest, RollingBombAndExplosionSpawnWithTheTemplatesRotation) {
    Kit kit;
    Pool pool;
    Engine::GameObject* bomb = Engine::GameObject::CreateTemplate("RollingBomb");
    bomb->transform().SetLocalEulerAngles({0, 90, 0});
    pool.obstacleRollingBomb = bomb;
    Engine::GameObject* fx = Engine::GameObject::CreateTemplate("Explosion");
    pool.particleExplosion = fx->AddComponent<Engine::ParticleBurst>();
    Engine::GameObject* parent = Engine::GameObject::Create("Track");
    Engine::GameObject* b = pool.SpawnRollingBomb({1, 2, 3}, &parent->transform());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->transform().parent(), &parent->transform());
    EXPECT_EQ(b->transform().position(), Engine::Vec3(1, 2, 3));
    EXPECT_NEAR(b->transform().eulerAngles().y, 90, 1e-3f);
    Engine::ParticleBurst* blast = pool.SpawnParticleExplosion({4, 0, 0}, nullptr);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->transform().position(), Engine::Vec3(4, 0, 0));
    // With no template set, the spawn answers null, so callers have to check the result.
    Pool empty;
    EXPECT_EQ(empty.SpawnRollingBomb({0, 0, 0}, nullptr), nullptr);
}

}  // namespace
}  // namespace Vexlore
