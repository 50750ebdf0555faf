// The battle camera: trailing the runner, framing the units in combat, the battle view and the
// field of view.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/EulerAngles.h"
#include "game/battle/units/UnitTemplateBuilder.h"
#include "tests/game/battle/RunnerFixture.h"

namespace Vexlore::RunnerTests {
namespace {

class CameraTest : public RunnerTest {
protected:
    PlayerBase* Unit(bool isBot, Engine::Vec3 at) {
        UnitTuning t;
        t.isBot = isBot;
        t.speed = 0;
        t.attackRange = 0.1f;
        PlayerBase* unit = UnitTemplateBuilder::BuildLive(t);
        unit->transform().SetPosition(at);
        unit->Init();
        return unit;
    }
};

TEST_F(CameraTest, TakesItsOffsetFromTheRunnerAndTrailsIt) {
    EXPECT_EQ(rig->offset, Engine::Vec3(0, 6, -8));
    EXPECT_EQ(BattleLinks::Get().camera.get(), static_cast<BattleCameraLink*>(rig));
    battle->ChangeState(GameState::Running);  // the runner stands (not allowed to move yet)
    runner->transform().SetPosition({2, 0, 10});
    const Engine::Vec3 before = camera->transform().position();
    Step();
    const Engine::Vec3 goal = Engine::Vec3(2, 0, 10) + rig->offset;
    // clamp01(frame time × 3) of the way each frame.
    const Engine::Vec3 moved = camera->transform().position() - before;
    EXPECT_NEAR(glm::length(moved - (goal - before) * 0.06f), 0, 1e-4f);
    Advance(4);
    EXPECT_NEAR(camera->transform().position().x, 2, 0.02f);
    rig->zoomMultiplier = 2;
    Advance(4);
    EXPECT_NEAR(camera->transform().position().y, 12, 0.05f);
}

TEST_F(CameraTest, FramingGrowsTheUnitsBoxByTheMarginAndSetsTheDistance) {
    endMarker->SetPosition({0, -100, -100});  // out of the way
    std::vector<PlayerBase*> units{Unit(false, {0, 0, 0}), Unit(false, {10, 0, 20}), Unit(true, {5, 0, 10})};
    rig->FrameTargets(units, 1);
    // 10 × 0 × 20 plus 5 on every side is 20 × 10 × 30; at 60 degrees z = -sqrt(1400) / (2 tan 30).
    EXPECT_NEAR(rig->offset.z, -std::sqrt(1400.f) / (2 * std::tan(30.f * 3.14159265f / 180)), 1e-3f);
    EXPECT_NEAR(rig->offset.z, -32.4f, 0.05f);
    EXPECT_TRUE(rig->isFraming);
    ASSERT_TRUE(rig->DummyTarget);
    EXPECT_EQ(rig->target.get(), &rig->DummyTarget->transform());
    const Engine::Vec3 c(5, 0, 10);
    EXPECT_NEAR(glm::length(rig->DummyTarget->transform().position() - c), 0, 1e-4f);
    Advance(1.1f);
    EXPECT_FALSE(rig->isFraming);
    EXPECT_NEAR(glm::length(camera->transform().position() - (c + rig->offset)), 0, 1e-3f);
    const Engine::Vec3 look = glm::normalize(c - camera->transform().position());
    EXPECT_NEAR(glm::dot(camera->transform().forward(), look), 1, 1e-4f);
}

TEST_F(CameraTest, AnOrthographicCameraFramesBySize) {
    endMarker->SetPosition({0, -100, -100});
    camera->orthographic = true;
    std::vector<PlayerBase*> units{Unit(false, {0, 0, 0}), Unit(true, {30, 0, 4})};
    rig->FrameTargets(units, 1);
    Advance(1.1f);
    EXPECT_NEAR(camera->orthographicSize, 20, 1e-4f);  // (30 + 10) ÷ 2, at the upper bound
    units = {Unit(false, {0, 0, 0}), Unit(true, {1, 0, 1})};
    rig->FrameTargets(units, 1);
    Advance(1.1f);
    EXPECT_NEAR(camera->orthographicSize, 5.5f, 1e-4f);
}

TEST_F(CameraTest, NothingToFrameOrAFramingRunningChangesNothing) {
    endMarker->SetPosition({0, -100, -100});
    const Engine::Vec3 offset = rig->offset;
    rig->FrameTargets({}, 1);
    EXPECT_FALSE(rig->isFraming);
    EXPECT_EQ(rig->offset, offset);
    std::vector<PlayerBase*> units{Unit(false, {0, 0, 0}), Unit(true, {10, 0, 20})};
    rig->FrameTargets(units, 1);
    const Engine::Vec3 framedOffset = rig->offset;
    std::vector<PlayerBase*> others{Unit(false, {-50, 0, 0}), Unit(true, {50, 0, 90})};
    rig->FrameTargets(others, 1);
    EXPECT_EQ(rig->offset, framedOffset);
    Advance(1.1f);
    EXPECT_NEAR(rig->DummyTarget->transform().position().x, 5, 1e-4f);
    // A single unit only becomes the target.
    const Engine::Vec3 at = camera->transform().position();
    rig->FrameTargets({units[0]}, 1);
    Advance(0.5f);
    EXPECT_EQ(rig->target.get(), &units[0]->transform());
    EXPECT_EQ(camera->transform().position(), at);
}

TEST_F(CameraTest, AFramingNeverDropsBelowTheEndMarker) {
    endMarker->SetPosition({0, 0, 60});
    EXPECT_EQ(rig->EnsureCameraAboveEndObject({1, 2, 3}), Engine::Vec3(1, 5, 3));
    EXPECT_EQ(rig->EnsureCameraAboveEndObject({1, 9, 70}), Engine::Vec3(1, 9, 70));
    std::vector<PlayerBase*> units{Unit(false, {0, 0, 60}), Unit(true, {0, 0, 64})};
    rig->FrameTargets(units, 1);
    Advance(1.1f);
    EXPECT_GE(camera->transform().position().y, 5 - 1e-4f);
}

TEST_F(CameraTest, InCombatEveryLivingUnitStaysOnScreen) {
    // The fight beyond the end marker, as in a level: two armies spread across the field.
    endMarker->SetPosition({0, 0, 60});
    std::vector<PlayerBase*> units;
    for (float x : {-4.f, -1.5f, 1.5f, 4.f}) {
        units.push_back(Unit(false, {x, 0, 68}));
        units.push_back(Unit(true, {x, 0, 78}));
    }
    units.push_back(Unit(true, {0, 0, 84}));
    rig->FrameTargets(units, 1);
    Advance(1.1f);
    for (PlayerBase* u : units) {
        for (float h : {0.f, 2.f}) {  // feet and head
            const Engine::Vec3 v =
                camera->WorldToViewportPoint(u->transform().position() + Engine::Vec3(0, h, 0));
            SCOPED_TRACE(::testing::Message() << "unit at " << u->transform().position().x << ", "
                                              << u->transform().position().z << " height " << h);
            EXPECT_GT(v.z, 0);
            EXPECT_GE(v.x, 0);
            EXPECT_LE(v.x, 1);
            EXPECT_GE(v.y, 0);
            EXPECT_LE(v.y, 1);
        }
    }
    // Not crammed either: the army spans a fair part of the screen's width.
    const float left = camera->WorldToViewportPoint(units[0]->transform().position()).x;
    const float right = camera->WorldToViewportPoint(units[6]->transform().position()).x;
    EXPECT_GT(right - left, 0.25f);
}

TEST_F(CameraTest, InCombatItReframesEveryThreeSecondsAndRestsBetween) {
    endMarker->SetPosition({0, -100, -100});
    Unit(false, {0, 0, 0});
    Unit(true, {10, 0, 20});
    battle->ChangeToCombat();
    Engine::Vec3 last = camera->transform().position();
    std::vector<int> moving;
    for (int frame = 1; frame <= 400; ++frame) {
        Step();
        const Engine::Vec3 now = camera->transform().position();
        if (glm::length(now - last) > 1e-5f) moving.push_back(frame);
        last = now;
    }
    // Moves of 1 s (50 frames) start every 3 s (150 frames): frames 150..200 and 300..350 or so.
    ASSERT_FALSE(moving.empty());
    EXPECT_NEAR(moving.front(), 151, 2);
    for (int f : moving) EXPECT_TRUE((f >= 149 && f <= 203) || (f >= 299 && f <= 353)) << f;
}

TEST_F(CameraTest, TheBattleViewAndTheFieldOfView) {
    rig->TurnCameratoFixedStragetyStage({0, 14, 56});
    Advance(2.1f);
    EXPECT_NEAR(glm::length(camera->transform().position() - Engine::Vec3(0, 14, 56)), 0, 1e-4f);
    EXPECT_NEAR(camera->transform().eulerAngles().x, 40, 1e-2f);
    rig->ChangeFieldOfView(5);
    Advance(0.5f);
    EXPECT_GT(camera->fieldOfView, 60);
    EXPECT_LT(camera->fieldOfView, 65);
    Advance(0.6f);
    EXPECT_NEAR(camera->fieldOfView, 65, 1e-4f);
}

}  // namespace
}  // namespace Vexlore::RunnerTests
