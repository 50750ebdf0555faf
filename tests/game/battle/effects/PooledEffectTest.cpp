// Pooled effects: a copy goes back to the pool when its burst has played, past the cap the oldest
// one showing is taken again, and a crowd of hits keeps one timer per copy.
#include "engine/pool/TemplatePool.h"
#include "engine/tween/Tweens.h"
#include "engine/visual/ParticleBurst.h"
#include "game/battle/effects/PooledEffect.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

class PooledEffectTest : public BattleTest {
protected:
    static constexpr float kBurst = 0.5f;

    void SetUp() override {
        BattleTest::SetUp();
        Engine::GameObject* fx = Engine::GameObject::CreateTemplate("Sparks");
        auto* burst = fx->AddComponent<Engine::ParticleBurst>();
        burst->duration = kBurst;
        burst->destroyOnFinish = true;
        templ = fx;
        anchor = &Engine::GameObject::Create("Anchor")->transform();
    }

    Engine::GameObject* Spawn() { return PooledEffect::Spawn(templ, *anchor); }

    Engine::Ref<Engine::GameObject> templ;
    Engine::Transform* anchor = nullptr;
};

TEST_F(PooledEffectTest, ACopyGoesBackWhenItsBurstHasPlayed) {
    Engine::GameObject* copy = Spawn();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().parent(), anchor);
    Advance(kBurst - 0.1f);
    EXPECT_TRUE(Engine::TemplatePool::IsSpawned(copy));
    Advance(0.2f);
    EXPECT_FALSE(Engine::TemplatePool::IsSpawned(copy));
    EXPECT_EQ(Spawn(), copy) << "the next effect takes it from the pool";
}

TEST_F(PooledEffectTest, PastTheCapTheOldestShowingIsTakenAndStaysItsWholeBurst) {
    std::vector<Engine::GameObject*> made;
    for (int i = 0; i < PooledEffect::kMaxCopies; ++i) made.push_back(Spawn());
    EXPECT_EQ(Engine::TemplatePool::InstanceCount(*templ), PooledEffect::kMaxCopies);
    Advance(0.2f);
    Engine::GameObject* again = Spawn();
    EXPECT_EQ(again, made.front()) << "the oldest one showing";
    EXPECT_EQ(Engine::TemplatePool::InstanceCount(*templ), PooledEffect::kMaxCopies) << "no new copy";
    // Its first use would have ended about now; it is out for a whole burst from its second.
    Advance(kBurst - 0.1f);
    EXPECT_TRUE(Engine::TemplatePool::IsSpawned(again));
    EXPECT_FALSE(Engine::TemplatePool::IsSpawned(made.back())) << "the others went back on time";
    Advance(0.2f);
    EXPECT_FALSE(Engine::TemplatePool::IsSpawned(again));
}

TEST_F(PooledEffectTest, ACrowdOfHitsKeepsOneTimerPerCopy) {
    const size_t before = Engine::Tweens::ActiveCount();
    for (int i = 0; i < 10 * PooledEffect::kMaxCopies; ++i) {
        ASSERT_TRUE(Spawn());
        if (i % 4 == 0) Step();
    }
    EXPECT_EQ(Engine::TemplatePool::InstanceCount(*templ), PooledEffect::kMaxCopies);
    EXPECT_LE(Engine::Tweens::ActiveCount(), before + PooledEffect::kMaxCopies);
    Advance(kBurst + 0.1f);
    EXPECT_EQ(Engine::TemplatePool::DespawnedCount(*templ), PooledEffect::kMaxCopies) << "all back";
}

TEST_F(PooledEffectTest, KillingEveryAnimationPutsTheShowingCopiesBack) {
    Engine::GameObject* first = Spawn();
    Engine::GameObject* second = Spawn();
    Step();
    Engine::Tweens::KillAll();
    EXPECT_FALSE(Engine::TemplatePool::IsSpawned(first));
    EXPECT_FALSE(Engine::TemplatePool::IsSpawned(second));
}

}  // namespace
}  // namespace BattleTests
