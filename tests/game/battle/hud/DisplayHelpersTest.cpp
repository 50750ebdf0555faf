// The display helpers: fixed world scale, facing the camera and the spinners.
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "game/battle/hud/FixedGlobalScale.h"
#include "game/battle/hud/UiLookCamera.h"
#include "game/battle/track/AutoRotate.h"
#include "game/battle/track/AutoRound.h"
#include "game/battle/track/RotateArbitrary.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

TEST_F(BattleTest, FixedGlobalScaleUndoesTheParentsScale) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 4, 0.5f});
    Engine::GameObject* child = Engine::GameObject::Create("Child", &parent->transform());
    auto* fixed = child->AddComponent<FixedGlobalScale>();
    fixed->globalScale = {1, 1, 1};
    Step();
    const Engine::Vec3 local = child->transform().localScale();
    EXPECT_NEAR(local.x, 0.5f, 1e-5f);
    EXPECT_NEAR(local.y, 0.25f, 1e-5f);
    EXPECT_NEAR(local.z, 2, 1e-5f);
    parent->transform().SetLocalScale({0, 1, 1});
    Step();
    const Engine::Vec3 flat = child->transform().localScale();
    EXPECT_TRUE(std::isfinite(flat.x));
    EXPECT_NEAR(flat.y, 1, 1e-5f);
    parent->transform().SetLocalScale({4, 1, 1});
    Step();
    EXPECT_NEAR(child->transform().localScale().x, 0.25f, 1e-5f);
}

TEST_F(BattleTest, SpinnersTurnAtTheirRates) {
    Engine::GameObject* a = Engine::GameObject::Create("A");
    a->AddComponent<AutoRotate>();
    Engine::GameObject* b = Engine::GameObject::Create("B");
    auto* round = b->AddComponent<AutoRound>();
    round->speed = 20;
    Engine::GameObject* c = Engine::GameObject::Create("C");
    c->AddComponent<RotateArbitrary>()->speed = {0, 30, 0};
    Step(50);  // 1 s
    EXPECT_NEAR(a->transform().localEulerAngles().z, 10, 0.05f);
    EXPECT_NEAR(b->transform().localEulerAngles().y, 0, 1e-4f) << "switched off";
    round->isRound = true;
    Step(50);
    EXPECT_NEAR(b->transform().localEulerAngles().y, 340, 0.05f);
    EXPECT_NEAR(c->transform().localEulerAngles().y, 60, 1.5f);
}

TEST_F(BattleTest, AWidgetLooksAtTheCameraTurningOnlyAboutX) {
    Engine::GameObject* cam = Engine::GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Engine::Camera>();
    cam->transform().SetPosition({5, 10, -10});
    Engine::GameObject* w = Engine::GameObject::Create("Widget");
    auto* look = w->AddComponent<UiLookCamera>();
    Step();
    const Engine::Vec3 f = w->transform().forward();
    EXPECT_NEAR(f.x, 0, 1e-4f);
    EXPECT_NEAR(f.y, -10 / std::sqrt(200.f), 1e-4f);
    EXPECT_NEAR(f.z, 10 / std::sqrt(200.f), 1e-4f);
    look->lockZ = false;
    Step();
    const Engine::Vec3 toward = glm::normalize(Engine::Vec3(5, 10, -10));
    EXPECT_NEAR(glm::dot(w->transform().forward(), toward), 1, 1e-4f);
}

}  // namespace
}  // namespace BattleTests
