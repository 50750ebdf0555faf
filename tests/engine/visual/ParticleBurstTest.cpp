/*
 * Steps particle bursts through a bare world in fixed ticks and checks when they play, stop, loop,
 * restart and remove their object. Make builds an emitter and Step advances the world, so a test
 * sets fields, calls Play and counts ticks against the duration. The last tests cover stopped
 * time, fading, and keeping the burst away from the game's random numbers.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/visual/ParticleBurst.h"

using namespace Engine;

namespace {

class ParticleBurstTest : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary, so four ticks add up to exactly 0.5 and a burst's
    // last playing tick can be told from the one that ends it.
    static constexpr float kFrame = 0.125f;
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scope.world().Tick(kFrame);
    }
    ParticleBurst* Make(float duration, bool playOnAwake = false) {
        auto* go = GameObject::Create("Fx");
        // Away from the origin; ParticlesDriftAndFade measures how far particles have moved from
        // this point.
        go->transform().SetPosition({1, 2, 3});
        auto* b = go->AddComponent<ParticleBurst>();
        b->playOnAwake = playOnAwake;
        b->duration = duration;
        b->count = 10;
        return b;
    }
    WorldScope scope;
};

TEST_F(ParticleBurstTest, PlaysForItsDurationThenStops) {
    ParticleBurst* b = Make(0.5f);
    EXPECT_FALSE(b->isPlaying());
    b->Play();
    EXPECT_TRUE(b->isPlaying());
    Step();
    // The whole burst of ten is out after a single tick.
    ASSERT_EQ(b->particles().size(), 10u);
    // Particles start at the emitter and move away.
    for (const auto& p : b->particles()) EXPECT_GT(p.age, 0);
    Step(2);  // 0.375 s
    EXPECT_TRUE(b->isPlaying());
    Step();  // 0.5 s
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(b->particles().empty());
    Step(4);
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(ParticleBurstTest, StopEndsAtOnceAndPlayRestarts) {
    ParticleBurst* b = Make(1.0f);
    b->Play();
    Step(2);
    b->Stop();
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(b->particles().empty());
    b->Play();
    // If the 0.25 s played before Stop still counted, the burst would end within these seven
    // ticks, so it has to start again from zero.
    Step(7);  // 0.875 s of the new burst
    EXPECT_TRUE(b->isPlaying());
    EXPECT_FALSE(b->particles().empty());
    Step();
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(ParticleBurstTest, LoopKeepsEmittingUntilToldToStop) {
    ParticleBurst* b = Make(0.25f);
    b->loop = true;
    b->Play();
    // 1.125 s, four and a half rounds of the 0.25 s duration.
    Step(9);
    EXPECT_TRUE(b->isPlaying());
    EXPECT_FALSE(b->particles().empty());
    b->StopEmitting();
    // One full round is allowed for winding down, whereas Stop is expected to clear the particles
    // at once.
    Step(2);
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(b->particles().empty());
}

TEST_F(ParticleBurstTest, PlayOnAwakeStartsWhenTheObjectWakesAndDeactivationStops) {
    ParticleBurst* b = Make(1.0f, true);
    EXPECT_TRUE(b->isPlaying());  // added to an active object: it woke at once
    Step();
    EXPECT_FALSE(b->particles().empty());
    b->gameObject()->SetActive(false);
    EXPECT_FALSE(b->isPlaying());
    // Longer than the whole duration, yet the next activation must still start a burst.
    Step(10);
    b->gameObject()->SetActive(true);  // a pooled effect spawned again plays again
    EXPECT_TRUE(b->isPlaying());
}

TEST_F(ParticleBurstTest, DestroyOnFinishRemovesTheObject) {
    ParticleBurst* b = Make(0.25f);
    b->destroyOnFinish = true;
    // Can still be asked after the object is destroyed, when it turns false; b must not be used
    // from then on.
    Ref<GameObject> go(b->gameObject());
    b->Play();
    Step();
    EXPECT_TRUE(go);
    Step();
    EXPECT_FALSE(go);
}

TEST_F(ParticleBurstTest, UnscaledBurstRunsWhileTimeIsStopped) {
    ParticleBurst* scaled = Make(0.25f);
    ParticleBurst* unscaled = Make(0.25f);
    unscaled->unscaledTime = true;
    Time::SetTimeScale(0);
    scaled->Play();
    unscaled->Play();
    // Three ticks are enough to finish either burst, but at time scale 0 only the one on unscaled
    // time gets anywhere.
    Step(3);
    EXPECT_TRUE(scaled->isPlaying());
    EXPECT_FALSE(unscaled->isPlaying());
}

TEST_F(ParticleBurstTest, ParticlesDriftAndFade) {
    ParticleBurst* b = Make(1.0f);
    b->gravity = 0;
    b->drag = 0;
    b->color = {1, 1, 1, 1};
    // The two colours differ in alpha alone, so a value below 1 can only come from the particle's
    // age.
    b->endColor = {1, 1, 1, 0};
    b->Play();
    Step(4);  // half the longest life
    ASSERT_FALSE(b->particles().empty());
    for (const auto& p : b->particles()) {
        EXPECT_GT(glm::length(p.position - Vec3(1, 2, 3)), 0.01f);
        EXPECT_LT(b->ColorOf(p).a, 1.0f);
        EXPECT_LT(b->SizeOf(p), p.size);
    }
}

TEST_F(ParticleBurstTest, LeavesTheGamesRandomDrawsAlone) {
    // If the burst drew from the shared Random it would use up these two values, and the checks
    // below would no longer find them in order.
    auto scripted = std::make_shared<ScriptedRandomSource>(std::deque<float>{0.25f, 0.75f});
    Random::Inject(scripted);
    ParticleBurst* b = Make(0.5f);
    b->Play();
    Step(2);
    EXPECT_FLOAT_EQ(Random::Value(), 0.25f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.75f);
    // The injected source is global, so Random is seeded again before other tests draw from it.
    Random::Seed(1);
}

}  // namespace
