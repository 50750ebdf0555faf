// Card gates and the side-to-side movers (gates, pick-ups, saws).
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/battle/track/CollectableObj.h"
#include "game/battle/track/Gate.h"
#include "game/battle/track/Saw.h"
#include "game/battle/track/SideMover.h"
#include "tests/game/battle/RunnerFixture.h"

namespace Vexlore::RunnerTests {
namespace {

// Checks card gates by putting the runner on them, and checks how gates, pick-ups and saws travel
// from side to side. The gate tests build a gate with MakeGate, step once so it can start, then
// call MeetAt to cause the hit and read the hand, the gate and the recorded sounds. The mover
// tests never touch the runner: they step frames or call SideMover directly and compare x
// positions and the direction flag.
class GateTest : public RunnerTest {
protected:
    // The gate's parts and colours are assigned after AddComponent, on an object that is already
    // active, so callers must Step before they check how it looks. The trigger box is centred at
    // half its height of 3, so it stands on the ground point given in `at`.
    Gate* MakeGate(GateType type, Engine::Vec3 at) {
        Engine::GameObject* go = Engine::GameObject::Create("Gate");
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {2.5f, 3, 0.3f};
        box->center = {0, 1.5f, 0};
        auto* body = go->AddComponent<Engine::MeshRenderer>(Engine::PrimitiveType::Box);
        Engine::GameObject* veilGo = Engine::GameObject::Create("Veil", &go->transform());
        auto* veil = veilGo->AddComponent<Engine::SpriteRenderer>();
        Engine::GameObject* iconGo = Engine::GameObject::Create("Icon", &go->transform());
        auto* icon = iconGo->AddComponent<Engine::SpriteRenderer>();
        auto* text = iconGo->AddComponent<Engine::TextMesh>();
        Gate* gate = go->AddComponent<Gate>();
        gate->gateType = type;
        gate->gate = body;
        gate->veil = veil;
        gate->icon = icon;
        gate->info = text;
        gate->green.color = {0, 1, 0, 0.5f};
        gate->red.color = {1, 0, 0, 0.5f};
        gate->greenSprite.color = {0.2f, 0.9f, 0.2f, 0.6f};
        gate->redSprite.color = {0.9f, 0.2f, 0.2f, 0.6f};
        gate->graySprite.color = {0.5f, 0.5f, 0.5f, 0.6f};
        gate->cardUpSprite = {Engine::SpriteShape::Icon(U'▲'), {1, 1, 1, 1}};
        gate->cardDownSprite = {Engine::SpriteShape::Icon(U'▼'), {1, 1, 1, 1}};
        return gate;
    }

    // Places the runner straight on the point instead of running it there, then lets two frames
    // pass so the trigger has been handled before the caller checks anything.
    void MeetAt(Engine::Vec3 at) {
        runner->transform().SetPosition(at);
        Step(2);
    }
};

TEST_F(GateTest, GatesShowTheirKindWhenTheyStart) {
    Gate* plus = MakeGate(GateType::PlusCard, {-2, 0, 20});
    Gate* minus = MakeGate(GateType::MinusCard, {2, 0, 20});
    Step();
    EXPECT_EQ(plus->gate->material.color, plus->green.color);
    EXPECT_EQ(plus->veil->color, plus->greenSprite.color);
    EXPECT_EQ(plus->icon->shape.glyph, U'▲');
    EXPECT_EQ(minus->gate->material.color, minus->red.color);
    EXPECT_EQ(minus->veil->color, minus->redSprite.color);
    EXPECT_EQ(minus->icon->shape.glyph, U'▼');
    EXPECT_EQ(plus->info->text, "Random Card");
    EXPECT_EQ(minus->info->text, "Random Card");
}

TEST_F(GateTest, APlusGateDealsOneCardAndGoesAwayEvenWhileTheRunnerBlinks) {
    // The profile needs a card for the gate to deal; with Sword created here, the test can name
    // the card it expects in the hand.
    Profile::CreateDataCard(CardType::Sword, true, 1);
    Gate* gate = MakeGate(GateType::PlusCard, {0, 0, 5});
    Step();
    runner->StartInvincible();
    MeetAt({0, 0, 5});
    ASSERT_EQ(runner->listCard.size(), 1u);
    EXPECT_EQ(runner->listCard[0]->cardType, CardType::Sword);
    EXPECT_TRUE(gate->isCollid);
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    EXPECT_FALSE(gate->GetComponent<Engine::BoxCollider>()->enabled());
    EXPECT_EQ(gate->veil->color, gate->graySprite.color);
    EXPECT_EQ(recorder.Count("sfx card"), 1);
    // A second pass finds nothing to hit.
    gate->gameObject()->SetActive(true);
    gate->GetComponent<Engine::BoxCollider>()->SetEnabled(true);
    // Moving away to 10 first makes the return to 5 a new meeting rather than a continued overlap.
    MeetAt({0, 0, 10});
    MeetAt({0, 0, 5});
    EXPECT_EQ(runner->listCard.size(), 1u);
}

TEST_F(GateTest, AMinusGateTakesOneCardAndStillGoesAwayOnAnEmptyHand) {
    // Two cards against three gates: the hand goes 2, 1, 0, and the third gate meets it empty.
    // That gate still vanishes and plays its sound, hence three sounds for two cards.
    Deal({CardType::Sword, CardType::Plus_1});
    Gate* first = MakeGate(GateType::MinusCard, {0, 0, 5});
    Gate* second = MakeGate(GateType::MinusCard, {0, 0, 15});
    Gate* third = MakeGate(GateType::MinusCard, {0, 0, 25});
    Step();
    MeetAt({0, 0, 5});
    EXPECT_EQ(runner->listCard.size(), 1u);
    MeetAt({0, 0, 15});
    EXPECT_TRUE(runner->listCard.empty());
    MeetAt({0, 0, 25});
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_FALSE(third->gameObject()->activeSelf());
    EXPECT_EQ(recorder.Count("sfx losecard"), 3);
    EXPECT_FALSE(runner->isInvicible);  // gates are not traps
}

TEST_F(GateTest, AMovingGateAtSpeedPointThreeCrossesInAboutOnePointSixSeconds) {
    Gate* gate = MakeGate(GateType::PlusCard, {2.35f, 0, 40});
    gate->isMove = true;
    gate->speed = 0.3f;
    gate->isLeft = true;
    int frames = 0;
    // Speed 0.3 means 3 units a second, so the 4.7 units from edge to edge take about 1.57 s. The
    // limit of 500 frames ends the loop if the gate never arrives.
    while (gate->transform().position().x >= -2.35f && frames < 500) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 4.7f / 3, 0.03f);
    EXPECT_FALSE(gate->isLeft);  // turned at the edge
    Step();
    // One frame moves the gate 0.06, so it can overshoot the edge by no more than that. The next
    // step must already lead back inward.
    EXPECT_GT(gate->transform().position().x, -2.35f - 0.07f);
}

TEST(SideMoverTest, GatesTurnAfterAStepPastTwoPointThreeFiveAndSawsPastThreePointFive) {
    Engine::WorldScope scope;
    Engine::Transform& t = Engine::GameObject::Create("Mover")->transform();
    struct Case {
        bool saw;
        float startX;
        bool isLeft;
        float step;  // speed × 10 × dt
        bool leftAfter;
    };
    // The edge is tested after the step and only in the direction of travel. From -2.3 a left step
    // of 0.1 ends at -2.4, past -2.35, and turns; from -2.2 it ends at -2.3 and does not. A gate
    // at -3 heading right is outside the edge but keeps its direction.
    for (Case c : {Case{false, -2.3f, true, 0.1f, false}, Case{false, -2.2f, true, 0.1f, true},
                   Case{false, 2.3f, false, 0.1f, true}, Case{false, -3, false, 0.1f, false},
                   Case{true, -3.45f, true, 0.1f, false}, Case{true, 3.45f, false, 0.1f, true},
                   Case{true, -3.8f, true, 0.1f, false}, Case{true, 3.0f, true, 0.1f, true}}) {
        t.SetPosition({c.startX, 0, 0});
        bool left = c.isLeft;
        // The speed passed is step × 100 and dt is 0.001, so speed × 10 × dt gives back exactly
        // the step in the table.
        if (c.saw)
            SideMover::StepSaw(t, c.step * 100, left, 0.001f);
        else
            SideMover::StepGate(t, c.step * 100, left, 0.001f);
        EXPECT_NEAR(t.position().x, c.startX + (c.isLeft ? -c.step : c.step), 1e-5f);
        EXPECT_EQ(left, c.leftAfter) << c.saw << " " << c.startX;
    }
}

TEST_F(GateTest, SawsAndPickUpsMoveOnlyWhenAsked) {
    Engine::GameObject* sawGo = Engine::GameObject::Create("Saw");
    Saw* saw = sawGo->AddComponent<Saw>();
    saw->speed = 1;
    Engine::GameObject* coin = Engine::GameObject::Create("Coin");
    coin->transform().SetPosition({0, 0, 30});
    CollectableObj* mover = coin->AddComponent<CollectableObj>();
    mover->speed = 1;
    // Both have a speed but isMove has not been set yet, so ten frames must leave them at x = 0.
    Step(10);
    EXPECT_EQ(sawGo->transform().position().x, 0);
    EXPECT_EQ(coin->transform().position().x, 0);
    saw->isMove = true;
    mover->isMove = true;
    Step(10);
    EXPECT_NEAR(sawGo->transform().position().x, -2, 1e-4f);  // left first
    EXPECT_NEAR(coin->transform().position().x, 2, 1e-4f);    // the pick-up starts rightward
    // 0.2 a frame: the saw turns at -3.6 (frame 18), the pick-up at 2.4 (frame 12); both end at -1.2.
    Step(20);
    EXPECT_NEAR(sawGo->transform().position().x, -1.2f, 1e-3f);
    EXPECT_FALSE(saw->isLeft);
    EXPECT_NEAR(coin->transform().position().x, -1.2f, 1e-3f);
    EXPECT_TRUE(mover->isLeft);
}

}  // namespace
}  // namespace Vexlore::RunnerTests
