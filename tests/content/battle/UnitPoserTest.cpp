// A unit's figure is posed when it is drawn, from what its animator plays, and never in the tick:
// the poser is listed for drawing while it is active and enabled, and its idle clock runs only then.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/battle/UnitPoser.h"
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/VisualRegistry.h"
#include "game/battle/units/UnitTemplateBuilder.h"

namespace Vexlore::Content {
namespace {

// Sets up the smallest figure a poser can work on: a body mesh, an animator and one hand, in a
// world of its own. The raw pointers are objects of that world, so they are valid only while scope
// lives.
class UnitPoserTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* go = Engine::GameObject::Create("Model");
        animator = go->AddComponent<Engine::Animator>(UnitTemplateBuilder::BodyController(1, 1.0f));
        body = go->AddComponent<Engine::MeshRenderer>();
        hand = &Engine::GameObject::Create("Weapon_R", &go->transform())->transform();
        poser = go->AddComponent<UnitPoser>();
        poser->animator = animator;
        poser->figure = body;
        poser->rightHand = hand;
        poser->rightHandRest = {0.3f, 1.0f, 0.1f};
        poser->rightArmPivot = {0.3f, 1.4f, 0};
        // The hand starts exactly at its rest position, so any later difference shows that the
        // poser moved it.
        hand->SetLocalPosition(poser->rightHandRest);
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) scope.world().Tick(1.0f / 60);
    }
    // The registry lists posers by their base type, so the pointer is cast before the search.
    bool Listed(const UnitPoser* p) {
        const auto& all = scope.world().Extension<Engine::VisualRegistry>().posers();
        return std::find(all.begin(), all.end(), static_cast<const Engine::FigurePoser*>(p)) != all.end();
    }

    Engine::WorldScope scope;
    Engine::Animator* animator = nullptr;
    Engine::MeshRenderer* body = nullptr;
    Engine::Transform* hand = nullptr;
    UnitPoser* poser = nullptr;
};

TEST_F(UnitPoserTest, TicksLeaveThePoseAndDrawingSetsItFromTheAnimator) {
    Tick(2);
    animator->Play("Attack");
    Tick(20);
    EXPECT_EQ(body->pose, Engine::ModelPose{}) << "nothing is posed in the tick";
    EXPECT_EQ(hand->localPosition(), poser->rightHandRest);

    poser->PoseForDraw();
    // No tick runs between drawing and this call, so phase and clock are the same for both and the
    // poses can be compared exactly.
    const Engine::ModelPose want =
        UnitPoser::PoseOf("biped", "Attack", animator->currentPhase(), poser->runningTime());
    EXPECT_EQ(body->pose, want);
    // Guards against an empty match: if both poses were the default one, the comparison above
    // would still pass.
    EXPECT_NE(body->pose.angles[static_cast<size_t>(Engine::Bone::ArmR)], 0) << "the weapon arm swings";
    EXPECT_NE(hand->localPosition(), poser->rightHandRest) << "the held gear follows the arm";
}

TEST_F(UnitPoserTest, ListedAndClockedOnlyWhileActive) {
    Tick(30);
    EXPECT_TRUE(Listed(poser));
    EXPECT_NEAR(poser->runningTime(), 30.0f / 60, 1e-3f);
    poser->gameObject()->SetActive(false);
    EXPECT_FALSE(Listed(poser)) << "an inactive figure is never posed";
    Tick(30);
    EXPECT_NEAR(poser->runningTime(), 30.0f / 60, 1e-3f) << "its clock stands while it is off";
    poser->gameObject()->SetActive(true);
    Tick(15);
    EXPECT_TRUE(Listed(poser));
    // The clock went 30/60 = 0.5, stood still for the 30 ticks while off, then gained 15/60 =
    // 0.25, giving 0.75. It resumes where it stopped and does not restart.
    EXPECT_NEAR(poser->runningTime(), 45.0f / 60, 1e-3f);

    UnitPoser* copy = Engine::Instantiate(*poser);
    EXPECT_TRUE(Listed(copy)) << "a copy is listed on its own";
    EXPECT_TRUE(Listed(poser));
    Engine::Destroy(copy->gameObject());
    // One tick passes before the count, so a removal that is completed during the tick is also
    // seen; only the first poser may remain.
    Tick(1);
    EXPECT_EQ(scope.world().Extension<Engine::VisualRegistry>().posers().size(), 1u);
}

}  // namespace
}  // namespace Vexlore::Content
