// Guided and straight flight, skins, the cannon's explosion and reuse of released bullets.
#include <gtest/gtest.h>

#include "engine/pool/TemplatePool.h"
#include "engine/visual/ParticleBurst.h"
#include "game/battle/units/Bullet.h"
#include "game/battle/units/BulletPool.h"
#include "game/battle/units/Pool.h"
#include "tests/game/battle/LevelTestKit.h"

namespace Vexlore {
namespace {

using LevelTests::Kit;
using LevelTests::UnitSpec;

// Every shot here takes the same three steps: Get a bullet from the pool, Init it with skin,
// target and shooter, then SetScaleAndColor to place and launch it. The pool pointer is only
// borrowed from the kit, which is built anew for each test.
class BulletTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = kit.MakeBulletPool();
        kit.Frame();  // the pool starts and makes its bullet pool
    }

    // Null for target, shooter and target transform makes the shot unguided, so it flies along dir
    // from the given point. The flag ofPlayer decides which side it can hurt.
    Bullet* FireStraight(Engine::Vec3 from, Engine::Vec3 dir, bool ofPlayer, int dmg = 7) {
        Bullet* b = pool->Get();
        b->Init(2, nullptr, nullptr);
        b->SetScaleAndColor(dmg, Engine::Color{1, 0, 0, 1}, dir, from, 1, ofPlayer, nullptr);
        return b;
    }

    Kit kit;
    BulletPool* pool = nullptr;
};

// The kit's frames are 0.02 s long, so 25 of them are 0.5 s and 15 * 0.5 = 7.5 units. The next 25
// complete the lifetime of one second, and the bullet returns by itself.
TEST_F(BulletTest, StraightBulletFliesAtRangeSpeedAndGoesBackAfterOneSecond) {
    Bullet* b = FireStraight({0, 1, 0}, {0, 0, 1}, true);
    EXPECT_FLOAT_EQ(b->speed, 15);  // range ÷ lifetime
    kit.Frames(25);
    EXPECT_NEAR(b->transform().position().z, 7.5f, 1e-3f);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    kit.Frames(25);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(b->handedOut());
    EXPECT_EQ(pool->bulletPool->countInactive(), 1);
    // Reset on the way back: nothing flown, parked at the origin of its parent.
    EXPECT_FLOAT_EQ(b->timeCount, 0);
    EXPECT_FALSE(b->fire);
    EXPECT_EQ(b->transform().localPosition(), Engine::Vec3(0));
}

TEST_F(BulletTest, ReleasedBulletsAreReusedInsteadOfMadeAnew) {
    Bullet* first = FireStraight({0, 1, 0}, {0, 0, 1}, true);
    // Just past the lifetime of one second, so the first bullet is waiting in the pool when the
    // next is asked for.
    kit.Seconds(1.1f);
    Bullet* second = FireStraight({0, 1, 0}, {1, 0, 0}, true);
    EXPECT_EQ(first, second);
    EXPECT_EQ(pool->bulletPool->countAll(), 1);
    // The second bullet is still in flight, so the pool has none waiting and must make another.
    // countAll covers bullets in flight as well as those waiting.
    Bullet* third = FireStraight({0, 1, 0}, {1, 0, 0}, true);
    EXPECT_NE(third, second);
    EXPECT_EQ(pool->bulletPool->countAll(), 2);
}

// The same bullet is used first with skin 1 and then with skin 2. Init must switch the old skin
// off as well as the new one on, and point the renderer and trail references at the new skin's
// child.
TEST_F(BulletTest, OnlyTheSkinOfTheTypeShows) {
    Bullet* b = pool->Get();
    b->Init(1, nullptr, nullptr);
    b->ReturnToPool();
    Bullet* again = pool->Get();
    ASSERT_EQ(again, b);
    again->Init(2, nullptr, nullptr);
    Engine::Transform& t = again->transform();
    for (int i = 0; i < Bullet::kSkinCount; ++i)
        EXPECT_EQ(t.GetChild(i)->gameObject()->activeSelf(), i == 2) << i;
    EXPECT_EQ(again->bulletSkin.get(), t.GetChild(2)->gameObject());
    EXPECT_EQ(again->bulletRender.get(), t.GetChild(2)->gameObject()->GetComponent<Engine::MeshRenderer>());
    EXPECT_EQ(again->trail.get(), t.GetChild(2)->gameObject()->GetComponent<Engine::TrailRenderer>());
}

TEST_F(BulletTest, ColourScaleAndTrailFollowTheShot) {
    Bullet* b = pool->Get();
    b->Init(0, nullptr, nullptr);
    b->SetScaleAndColor(3, Engine::Color{0.2f, 0.4f, 0.6f, 1}, {0, 0, 1}, {1, 2, 3}, 1.5f, false, nullptr);
    EXPECT_EQ(b->transform().localScale(), Engine::Vec3(1.5f));
    EXPECT_EQ(b->bulletRender->material.color, (Engine::Color{0.2f, 0.4f, 0.6f, 1}));
    // The trail takes the shot's colour but starts at an alpha of 0.3, and fades to fully
    // transparent white at its end.
    EXPECT_EQ(b->trail->color, (Engine::Color{0.2f, 0.4f, 0.6f, 0.3f}));
    EXPECT_EQ(b->trail->endColor, (Engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(b->transform().position(), Engine::Vec3(1, 2, 3));
    EXPECT_EQ(b->damage, 3);
    EXPECT_FALSE(b->ofPlayer);
}

TEST_F(BulletTest, StraightBulletHurtsOnlyTheOtherSideAndIsReused) {
    PlayerBase* enemyT = Kit::UnitTemplate("enemy", UnitSpec{.isBot = true, .hp = 50});
    PlayerBase* friendly = kit.Spawn(*enemyT, {0, 0, 3});
    PlayerBase* ally = kit.Spawn(*Kit::UnitTemplate("ally", UnitSpec{.hp = 50}), {0, 0, 6});
    // An enemy's bullet passes through another enemy and hits the ally behind it.
    Bullet* b = FireStraight({0, 1, 0}, {0, 0, 1}, false, 12);
    // In 0.6 s a free bullet would cover 9 units, past both units, yet its lifetime of one second
    // is not over. So if it is switched off by now, the hit on the ally did it, not its age. The
    // ally's health is 50 - 12 = 38.
    kit.Frames(30);
    EXPECT_FLOAT_EQ(friendly->currentHealth, 50);
    EXPECT_FLOAT_EQ(ally->currentHealth, 38);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // Switched off by the unit it hit, it is back in the pool for the next shot.
    EXPECT_EQ(pool->bulletPool->countInactive(), 1);
    EXPECT_EQ(FireStraight({0, 1, 0}, {1, 0, 0}, true), b);
}

// The bullet only carries the timing of a guided shot at its target: the damage is the shooter's
// own attack of 9, dealt once after the landing.
TEST_F(BulletTest, GuidedShotLandsAfterOneSecondAndTheShooterHits) {
    PlayerBase* shooter = kit.Spawn(*Kit::UnitTemplate("archer", UnitSpec{.hp = 50, .atk = 9}), {0, 0, 0});
    PlayerBase* foe =
        kit.Spawn(*Kit::UnitTemplate("foe", UnitSpec{.isBot = true, .hp = 100, .radius = 0.1f}), {0, 0, 8});
    Bullet* b = pool->Get();
    b->Init(0, foe, shooter);
    b->SetScaleAndColor(9, Engine::Color{1, 0, 0, 1}, {0, 0, 1}, {0, 1, 0}, 1, true, &foe->transform());
    EXPECT_TRUE(b->guided());
    kit.Frames(25);
    // Part way there, eased; it flies on its own move, not on the straight step.
    EXPECT_GT(b->transform().position().z, 4.f);
    EXPECT_LT(b->transform().position().z, 8.f);
    EXPECT_FLOAT_EQ(b->timeCount, 0);
    EXPECT_FLOAT_EQ(foe->currentHealth, 100);
    // With these, 51 frames or 1.02 s have run, just past the landing but well before the
    // shooter's blow.
    kit.Frames(26);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(pool->bulletPool->countInactive(), 1);
    // One hit per shot: touching its own target is not a hit; the shooter's blow follows 0.35 s
    // after landing.
    EXPECT_FLOAT_EQ(foe->currentHealth, 100);
    kit.Seconds(0.4f);
    EXPECT_FLOAT_EQ(foe->currentHealth, 91);
    // A second blow, or a late hit by the bullet itself, would show in this extra second as 82.
    kit.Seconds(1);
    EXPECT_FLOAT_EQ(foe->currentHealth, 91);
}

// Both foes are wide enough for the bullet to touch them. The passer loses 9 by that touch, and
// the shot still goes on to its target. The target's own touch must not count, or it would lose 18
// and end at 82.
TEST_F(BulletTest, GuidedShotStrikesAFoeOnItsWayAndItsTargetOnce) {
    PlayerBase* shooter = kit.Spawn(*Kit::UnitTemplate("archer", UnitSpec{.hp = 50, .atk = 9}), {0, 0, 0});
    PlayerBase* passer = kit.Spawn(
        *Kit::UnitTemplate("passer", UnitSpec{.isBot = true, .hp = 100, .radius = 0.3f}), {0, 0, 4});
    PlayerBase* foe =
        kit.Spawn(*Kit::UnitTemplate("foe", UnitSpec{.isBot = true, .hp = 100, .radius = 0.3f}), {0, 0, 8});
    Bullet* b = pool->Get();
    b->Init(0, foe, shooter);
    b->SetScaleAndColor(9, Engine::Color{1, 0, 0, 1}, {0, 0, 1}, {0, 1, 0}, 1, true, &foe->transform());
    kit.Seconds(2);
    EXPECT_FLOAT_EQ(passer->currentHealth, 91) << "a foe in the way is struck by the touch";
    EXPECT_FLOAT_EQ(foe->currentHealth, 91) << "the target takes the shooter's blow only";
}

TEST_F(BulletTest, GuidedShotWhoseTargetIsGoneStillLandsAndGoesBack) {
    PlayerBase* shooter = kit.Spawn(*Kit::UnitTemplate("archer", UnitSpec{}), {0, 0, 0});
    PlayerBase* foe = kit.Spawn(*Kit::UnitTemplate("foe", UnitSpec{.isBot = true}), {4, 0, 0});
    Bullet* b = pool->Get();
    b->Init(0, foe, shooter);
    b->SetScaleAndColor(1, Engine::Color{1, 0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 1, true, &foe->transform());
    // The target is destroyed while the shot is on its way, so landing must cope with a target
    // that no longer exists. A bullet that waited for it would never get back to the pool.
    Engine::Destroy(foe->gameObject());
    kit.Seconds(1.1f);
    EXPECT_NEAR(b->transform().localPosition().x, 0, 1e-4f);  // reset after landing at x 4
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(pool->bulletPool->countInactive(), 1);
}

// The timeline is: landing and blast at 1 s, the cannon's blow 0.35 s later, and the end of the
// blast at about 4 s. The checks fall at 1.02 s, 1.42 s and 4.12 s, each just after one of these.
TEST_F(BulletTest, CannonBallExplodesTwiceAsLargeForThreeSeconds) {
    Pool units;
    Engine::GameObject* fx = Engine::GameObject::CreateTemplate("Explosion");
    units.particleExplosion = fx->AddComponent<Engine::ParticleBurst>();
    // The blast comes from the installed unit pool, so this must be done before the shot lands.
    units.Install();
    PlayerBase* cannon =
        kit.Spawn(*Kit::UnitTemplate("cannon", UnitSpec{.type = TypeChar::Cannon, .atk = 20}), {0, 0, 0});
    PlayerBase* foe = kit.Spawn(*Kit::UnitTemplate("foe", UnitSpec{.isBot = true, .hp = 100}), {0, 0, 6});
    Bullet* b = pool->Get();
    b->Init(Bullet::kCannonBall, foe, cannon);
    b->SetScaleAndColor(20, Engine::Color{1, 0, 0, 1}, {0, 0, 1}, {0, 1, 0}, 1, true, &foe->transform());
    kit.Seconds(1.02f);
    std::vector<Engine::ParticleBurst*> blasts = Engine::FindObjectsOfType<Engine::ParticleBurst>();
    // The template itself is not found by this search, so a count of one means a single blast was
    // spawned.
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->transform().localScale(), Engine::Vec3(2));
    EXPECT_EQ(blasts[0]->transform().position(), foe->transform().position());
    EXPECT_TRUE(blasts[0]->isPlaying());
    kit.Seconds(0.4f);
    EXPECT_FLOAT_EQ(foe->currentHealth, 80);  // the cannon's attack, once
    kit.Seconds(2.7f);
    EXPECT_TRUE(Engine::FindObjectsOfType<Engine::ParticleBurst>().empty());
    // The finished blast is kept by the template pool for the next explosion instead of being
    // destroyed.
    EXPECT_EQ(Engine::TemplatePool::DespawnedCount(*fx), 1);
}

TEST_F(BulletTest, ShotsOfUnitsComeFromThePoolAndBulletsAreNotMadeWhileReleasedOnesWait) {
    // A rifleman fires straight along its muzzle; over several shots the pool stays at one bullet.
    PlayerBase* rifle = kit.Spawn(
        *Kit::UnitTemplate("rifle",
                           UnitSpec{.type = TypeChar::Rifle, .atk = 5, .attackRange = 20, .ranged = true}),
        {0, 0, 0});
    PlayerBase* foe = kit.Spawn(*Kit::UnitTemplate("foe", UnitSpec{.isBot = true, .hp = 1000}), {0, 0, 30});
    // Longer than a bullet's flight of one second, so each bullet is back before the next shot is
    // due. With a cooldown below that, a second bullet would have to be made.
    rifle->attackCoolDown = 1.5f;
    kit.battle->ChangeToCombat();
    kit.Seconds(6);
    EXPECT_EQ(pool->bulletPool->countAll(), 1);
    EXPECT_FLOAT_EQ(foe->currentHealth, 1000);  // out of the bullets' reach (15 units in 1 s)
}

}  // namespace
}  // namespace Vexlore
