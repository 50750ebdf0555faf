// Three shots, then a shock wave that throws back the foes in front and raises three minions.
#include <gtest/gtest.h>

#include "game/battle/bosses/NecromancerBoss.h"
#include "game/battle/units/Bullet.h"
#include "game/battle/units/BulletPool.h"
#include "tests/game/battle/LevelTestKit.h"

namespace Vexlore {
namespace {

using LevelTests::Kit;
using LevelTests::UnitSpec;

class NecromancerBossTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = kit.MakeBulletPool();
        Engine::GameObject* go = Engine::GameObject::CreateTemplate("NecromancerBoss");
        go->AddComponent<Engine::CapsuleCollider>();
        go->AddComponent<Engine::Rigidbody>();
        auto* templ = Kit::AddUnit<NecromancerBoss>(
            go,
            UnitSpec{.type = TypeChar::Necromancer, .isBot = true, .hp = 2000, .atk = 40, .ranged = true});
        templ->NecromancerMiniPrefab = Kit::UnitTemplate(
            "NecromancerMini", UnitSpec{.type = TypeChar::Necromancer, .isBot = true, .hp = 1, .atk = 1});
        // Triggers, so that the crowd's pushing does not move them off where they were sent.
        templ->NecromancerMiniPrefab->capsule->isTrigger = true;
        boss = static_cast<NecromancerBoss*>(kit.Spawn(*templ, {0, 0, 0}));
        // In front of the boss (it faces +z; the box is 4 x 2 x 4 centred 2 ahead) and behind it.
        near = kit.Spawn(*Kit::UnitTemplate("near", UnitSpec{.hp = 50}), {0, 0, 2});
        behind = kit.Spawn(*Kit::UnitTemplate("behind", UnitSpec{.hp = 50}), {0, 0, -3});
        boss->target = near;
        kit.Frame();
    }

    int ShotsFired() const { return pool->bulletPool ? pool->bulletPool->countActive() : 0; }

    Kit kit;
    BulletPool* pool = nullptr;
    NecromancerBoss* boss = nullptr;
    PlayerBase* near = nullptr;
    PlayerBase* behind = nullptr;
};

TEST_F(NecromancerBossTest, ThreeShotsThenAShockWaveWithThreeMinions) {
    for (int shot = 1; shot <= 3; ++shot) {
        boss->Fire();
        EXPECT_EQ(boss->attackCount, shot);
        EXPECT_EQ(ShotsFired(), shot);
        EXPECT_TRUE(boss->minions().empty());
    }
    const size_t enemiesBefore = kit.battle->listEnemy.size();
    boss->Fire();
    EXPECT_EQ(boss->attackCount, 0);
    EXPECT_EQ(ShotsFired(), 3);  // the wave fires nothing
    ASSERT_EQ(boss->minions().size(), 3u);
    for (const auto& m : boss->minions()) {
        ASSERT_TRUE(m);
        EXPECT_TRUE(m->isBot);
        EXPECT_FLOAT_EQ(m->hpBase, 300);
        EXPECT_FLOAT_EQ(m->atkBase, 100);
        EXPECT_FLOAT_EQ(m->currentHealth, 300);
        EXPECT_FLOAT_EQ(m->damage, 100);
        EXPECT_EQ(m->transform().localScale(), Engine::Vec3(0));  // they grow from nothing
    }
    EXPECT_EQ(kit.battle->listEnemy.size(), enemiesBefore + 3);
    // Grown in 0.3 s, then scattered within one boss scale of it over 0.2 s.
    kit.Seconds(0.6f);
    for (const auto& m : boss->minions()) {
        EXPECT_NEAR(m->transform().localScale().x, 1, 1e-4f);
        const Engine::Vec3 p = m->transform().position();
        EXPECT_LE(std::abs(p.x), 1.0001f);
        EXPECT_LE(std::abs(p.z), 1.0001f);
        EXPECT_NEAR(p.y, 0, 1e-4f);
    }
    // And the cycle starts again.
    boss->Fire();
    EXPECT_EQ(boss->attackCount, 1);
}

TEST_F(NecromancerBossTest, ShockWaveThrowsBackOnlyTheFoesInTheBox) {
    boss->attackCount = boss->attackMax;
    const Engine::Vec3 nearFrom = near->transform().position();
    const Engine::Vec3 behindFrom = behind->transform().position();
    boss->Fire();
    kit.Seconds(0.6f);
    // 5 units straight away from the boss, over 0.5 s; the one behind it stays.
    EXPECT_NEAR(near->transform().position().z, nearFrom.z + 5, 1e-3f);
    EXPECT_NEAR(behind->transform().position().z, behindFrom.z, 1e-4f);
    EXPECT_FLOAT_EQ(near->currentHealth, 50);  // a hit of nothing
}

TEST_F(NecromancerBossTest, WithoutATargetNothingIsFiredOrCounted) {
    boss->target.Reset();
    for (int i = 0; i < 5; ++i) boss->Fire();
    EXPECT_EQ(boss->attackCount, 0);
    EXPECT_TRUE(boss->minions().empty());
    EXPECT_EQ(ShotsFired(), 0);
}

TEST_F(NecromancerBossTest, CombatStartSetsItsOwnCoolDown) {
    boss->attackCoolDown = 3;
    boss->StartCombat({});
    EXPECT_FLOAT_EQ(boss->attackCoolDown, 1);
}

}  // namespace
}  // namespace Vexlore
