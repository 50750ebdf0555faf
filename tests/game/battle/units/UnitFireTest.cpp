// Ranged shots: bullet type and guidance by kind, aim, and the shot timer.
#include <cmath>

#include "game/battle/units/BulletPool.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

// A bullet pool that only writes the shots down.
class ShotLog : public BulletPool {
public:
    std::vector<BulletShot> shots;
    void Fire(const BulletShot& shot) override { shots.push_back(shot); }
};

class UnitFireTest : public BattleTest {
protected:
    ShotLog* pool = nullptr;
    // The pool is a component of its own GameObject, so the raw pointer is borrowed and must not
    // be deleted. Shots fired by units end up in pool->shots, where the tests read them.
    void SetUp() override {
        BattleTest::SetUp();
        pool = Engine::GameObject::Create("BulletPool")->AddComponent<ShotLog>();
    }
};

TEST_F(UnitFireTest, TheKindChoosesTheBulletAndItsGuidance) {
    struct Case {
        TypeChar kind;
        int type;
        bool guided;
        bool aimsAtTarget;  // direction from the muzzle to the target, else the muzzle's forward
    };
    const Case cases[] = {
        {TypeChar::Dragon, 3, false, true},      {TypeChar::Cannon, 1, true, true},
        {TypeChar::Rifle, 2, false, false},      {TypeChar::Pistol, 2, false, false},
        {TypeChar::Necromancer, 3, true, false}, {TypeChar::Archer, 0, true, false},
        {TypeChar::Human, 0, true, false},
    };
    // At (6, 0, 8) the foe is 10 away from a shooter at the origin, a 6-8-10 triangle, so the
    // facing checked below is (0.6, 0, 0.8).
    PlayerBase* foe = Spawn(Enemy(), {6, 0, 8});
    for (const Case& c : cases) {
        UnitTuning t = Ally(c.kind);
        t.isRanged = true;
        PlayerBase* shooter = Spawn(t, {0, 0, 0});
        // The fraction tells truncation from rounding: 12.7 must arrive as 12 in the shot, where
        // rounding would give 13.
        shooter->damage = 12.7f;
        shooter->attackCoolDown = 0.8f;
        shooter->target = foe;
        shooter->Fire();
        // A fatal check, because back() on an empty vector is undefined.
        ASSERT_EQ(pool->shots.size(), 1u) << ToString(c.kind);
        const BulletShot& shot = pool->shots.back();
        EXPECT_EQ(shot.type, c.type) << ToString(c.kind);
        EXPECT_EQ(shot.guided(), c.guided) << ToString(c.kind);
        // An unguided shot carries no target to follow, yet aimAt below still names the foe's
        // transform whatever the guidance.
        EXPECT_EQ(shot.target.get(), c.guided ? foe : nullptr) << ToString(c.kind);
        EXPECT_EQ(shot.dmg, 12);
        EXPECT_TRUE(shot.ofPlayer);
        EXPECT_EQ(shot.aimAt.get(), &foe->transform());
        EXPECT_EQ(shot.startPos, shooter->firePos->position());
        // The shooter turns to face the target horizontally.
        const Engine::Vec3 f = shooter->transform().forward();
        EXPECT_NEAR(f.x, 0.6f, 1e-4f);
        EXPECT_NEAR(f.z, 0.8f, 1e-4f);
        // The direction is measured from the muzzle, not from the shooter's origin; the two differ
        // as soon as firePos is offset from the unit.
        const Engine::Vec3 want = c.aimsAtTarget ? glm::normalize(foe->transform().position() - shot.startPos)
                                                 : shooter->firePos->forward();
        EXPECT_NEAR(glm::distance(shot.dir, want), 0, 1e-4f) << ToString(c.kind);
        // Firing restarts the timer at the full attack interval.
        EXPECT_FLOAT_EQ(shooter->delay, 0.8f);
        // The log is emptied so that the size check above means one shot per kind, and the shooter
        // goes so the next one stands alone at the origin.
        pool->shots.clear();
        Engine::DestroyImmediate(shooter->gameObject());
    }
}

TEST_F(UnitFireTest, NoTargetNoShotAndTheTimerWaits) {
    UnitTuning t = Ally(TypeChar::Rifle);
    t.isRanged = true;
    PlayerBase* shooter = Spawn(t);
    UnitTuning e = Enemy();
    e.speed = 0;
    PlayerBase* foe = Spawn(e, {0, 0, 1500});  // out of every unit's search
    Advance(1.1f);
    battle->ChangeState(GameState::Combat);
    Advance(0.5f);
    EXPECT_TRUE(pool->shots.empty());
    // Without a target the timer runs below zero and is not restarted, so the shot stays ready.
    EXPECT_LT(shooter->delay, 0) << "the shot is not used up";
    foe->transform().SetPosition({0, 0, 30});
    Step(2);
    ASSERT_EQ(pool->shots.size(), 1u) << "fires as soon as there is a target";
    // The timer restarts from the full interval, not from the negative rest, and exactly one frame
    // has come off it since the shot.
    EXPECT_FLOAT_EQ(shooter->delay, shooter->attackCoolDown - kFrame);
    Advance(shooter->attackCoolDown);
    EXPECT_EQ(pool->shots.size(), 2u);
}

}  // namespace
}  // namespace BattleTests
