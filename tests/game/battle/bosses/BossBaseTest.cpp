// Health-triggered boss phases: one phase per hit, run on the next frame, never twice.
#include <gtest/gtest.h>

#include "game/battle/bosses/BossBase.h"
#include "game/battle/bosses/MuntantZombie.h"
#include "tests/game/battle/LevelTestKit.h"

namespace Vexlore {
namespace {

using Action = BossBase::BossAction;
using LevelTests::Kit;
using LevelTests::UnitSpec;

// Records which actions ran.
class RecordingBoss : public BossBase {
public:
    std::vector<std::string> ran;
    void Normal() override { ran.push_back("Normal"); }
    void Rage() override { ran.push_back("Rage"); }
    void Split() override { ran.push_back("Split"); }
    void Spawn() override { ran.push_back("Spawn"); }
};

// Builds an inactive template and spawns a live copy of it. The phases go onto the template before
// Spawn, so the copy already carries them when it starts. The cast back to T holds because the
// copy is made from a T.
template <class T>
T* MakeBoss(Kit& kit, std::vector<BossBase::BossState> phases, float hp = 100) {
    Engine::GameObject* go = Engine::GameObject::CreateTemplate("Boss");
    go->AddComponent<Engine::CapsuleCollider>();
    go->AddComponent<Engine::Rigidbody>();
    T* templ = Kit::AddUnit<T>(go, UnitSpec{.type = TypeChar::Boss, .isBot = true, .hp = hp, .atk = 10});
    templ->phases = std::move(phases);
    return static_cast<T*>(kit.Spawn(*templ, {0, 0, 0}));
}

// Plain damage with no status icon and null for the last two arguments, so the tests vary nothing
// but the amount.
void Hit(PlayerBase* unit, float dmg) {
    unit->TakeDamage(dmg, false, StatusIcon::NONE, nullptr, nullptr);
}

TEST(BossBaseTest, EntersPhaseZeroWhenItStarts) {
    Kit kit;
    auto* boss = MakeBoss<RecordingBoss>(kit, {{1.0f, Action::Spawn}, {0.5f, Action::Rage}});
    kit.Frame();  // Start
    EXPECT_TRUE(boss->ran.empty());
    kit.Frame();  // the action runs on the next frame
    EXPECT_EQ(boss->ran, (std::vector<std::string>{"Spawn"}));
    EXPECT_EQ(boss->_curPhaseIndex, 0);
}

TEST(BossBaseTest, OnePhasePerHitEvenWhenSeveralThresholdsAreCrossed) {
    Kit kit;
    auto* boss =
        MakeBoss<RecordingBoss>(kit, {{1.0f, Action::Normal}, {0.7f, Action::Rage}, {0.3f, Action::Split}});
    // One frame for the start and one for the action of phase 0. Clearing the record afterwards
    // leaves just what the hits cause.
    kit.Frames(2);
    boss->ran.clear();
    Hit(boss, 80);  // 100 % -> 20 %: past both thresholds
    EXPECT_EQ(boss->_curPhaseIndex, 1);
    EXPECT_TRUE(boss->ran.empty());  // not in the frame of the hit
    kit.Frame();
    EXPECT_EQ(boss->ran, (std::vector<std::string>{"Rage"}));
    // Health is already at 20 %, under the 0.3 of the last phase, so the smallest hit is enough to
    // enter it: the step waits for another hit, not for more damage.
    Hit(boss, 1);
    EXPECT_EQ(boss->_curPhaseIndex, 2);
    kit.Frame();
    EXPECT_EQ(boss->ran, (std::vector<std::string>{"Rage", "Split"}));
    // Nothing is entered twice.
    Hit(boss, 1);
    // Health is now 18 of 100, still below both thresholds, but index 2 is the last phase, so the
    // record stays at two entries.
    kit.Frame();
    EXPECT_EQ(boss->ran.size(), 2u);
}

TEST(BossBaseTest, BossWithoutPhasesNeverChangesAction) {
    Kit kit;
    auto* boss = MakeBoss<RecordingBoss>(kit, {});
    kit.Frames(2);
    // Down to 10 %, and with an empty phase list there is nothing to enter, so the index keeps its
    // starting 0.
    Hit(boss, 90);
    kit.Frames(2);
    EXPECT_TRUE(boss->ran.empty());
    EXPECT_EQ(boss->_curPhaseIndex, 0);
}

TEST(MuntantZombieTest, EnragesAtHalfHealthFromTheNextFrame) {
    Kit kit;
    auto* zombie = MakeBoss<MuntantZombie>(kit, {{1.0f, Action::Normal}, {0.5f, Action::Rage}});
    // The rage recolours the material of this renderer, so the zombie needs one before the phase
    // is entered.
    zombie->renderer =
        zombie->gameObject()->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Capsule);
    // Set before the first frame, so that the 150 expected after the rage is one and a half times
    // a known value.
    zombie->atkSpeed = 100;
    kit.Frames(2);
    Hit(zombie, 40);  // 60 %: still normal
    kit.Frames(2);
    EXPECT_EQ(zombie->_curPhaseIndex, 0);
    EXPECT_FLOAT_EQ(zombie->atkSpeed, 100);

    // 100 - 40 - 10 leaves exactly half, so this also pins that a threshold counts as reached when
    // health equals it.
    Hit(zombie, 10);  // 50 %
    EXPECT_FLOAT_EQ(zombie->atkSpeed, 100);
    kit.Frame();
    EXPECT_FLOAT_EQ(zombie->atkSpeed, 150);
    EXPECT_FLOAT_EQ(zombie->baseAtkSpd, 150);
    // The cool-down shrinks as the speed grows: 1 divided by 150 / 100 gives about 0.667.
    EXPECT_NEAR(zombie->attackCoolDown, 1 / 1.5f, 1e-5f);  // baseAttackCoolDown 1
    EXPECT_EQ(zombie->renderer->material.color, zombie->rageTexture);
    kit.Frames(6);  // the 0.1 s growth
    EXPECT_NEAR(zombie->transform().localScale().x, 1.5f, 1e-4f);
}

}  // namespace
}  // namespace Vexlore
