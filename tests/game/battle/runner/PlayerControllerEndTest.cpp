// The end of the track and the battle half: the battle view, when combat starts, and playing cards
// from the hand by pointer through the magic circle.
#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/EulerAngles.h"
#include "engine/platform/EventLog.h"
#include "game/battle/circle/MagicCircle.h"
#include "game/battle/track/Obstacle.h"
#include "game/battle/units/UnitTemplateBuilder.h"
#include "game/services/Analytics.h"
#include "tests/game/battle/RunnerFixture.h"

namespace Vexlore::RunnerTests {
namespace {

// Drives the runner into the end of the track and checks what happens from there until combat
// starts. The fixture adds ground, a switched-off circle and one motionless unit a side. Tests
// deal a hand, call RunIntoEnd, move time on with Advance or Step, and read the battle state,
// which stays at Strategy until something tips it into Combat. An empty hand does so after two
// seconds, the last card leaving after one, and a side without units at once. The pointer tests
// aim through ScreenOf, so the camera must have settled before they press.
float Angle(Engine::Quat a, Engine::Quat b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. The cap at 1 keeps a rounding excess from making acos return NaN.
    return glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}

class RunnerEndTest : public RunnerTest {
protected:
    static constexpr int kGroundLayer = 9;
    MagicCircle* circle = nullptr;
    PlayerBase* ally = nullptr;
    PlayerBase* enemy = nullptr;

    void SetUp() override {
        RunnerTest::SetUp();
        // Ground for the circle's follow ray, and the circle itself (off until a card is pressed).
        Engine::GameObject* ground = Engine::GameObject::Create("Ground");
        ground->layer = kGroundLayer;
        // The box is one unit high and centred half a unit down, so its top face lies at the
        // marker's own height, the height at which the units stand.
        ground->transform().SetPosition(endMarker->position() + Engine::Vec3(0, -0.5f, 0));
        ground->AddComponent<Engine::BoxCollider>()->size = {40, 1, 60};
        Engine::GameObject* circleGo = Engine::GameObject::Create("MagicCircle");
        auto* trigger = circleGo->AddComponent<Engine::SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 1;
        circle = circleGo->AddComponent<MagicCircle>();
        // The mask holds the ground's bit alone, so a unit or a card under the pointer cannot
        // catch the follow ray.
        circle->layer = Engine::LayerMask::Bit(kGroundLayer);
        circleGo->SetActive(false);
        // One unit a side, so that the level does not end on its own.
        ally = Unit(false, endMarker->position() + Engine::Vec3(0, 0, 4));
        enemy = Unit(true, endMarker->position() + Engine::Vec3(0, 0, 12));
    }

    // Builds a live unit at a fixed spot. Zero speed keeps it there, so a test can still aim at it
    // seconds later.
    PlayerBase* Unit(bool isBot, Engine::Vec3 at) {
        UnitTuning t;
        t.isBot = isBot;
        t.name = isBot ? "Enemy" : "Ally";
        t.speed = 0;
        PlayerBase* unit = UnitTemplateBuilder::BuildLive(t);
        unit->transform().SetPosition(at);
        unit->Init();
        return unit;
    }

    // The result holds only for the camera's present pose. Take it after the move into the battle
    // view has ended, or the press lands somewhere else.
    Engine::Vec2 ScreenOf(Engine::Vec3 world) const {
        const Engine::Vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

TEST_F(RunnerEndTest, AnEmptyHandStartsCombatTwoSecondsAfterTheEnd) {
    Engine::GameObject* trap = Engine::GameObject::Create("Trap");
    // The trap has to be in the level's list: reaching the end is expected to switch off the
    // obstacles listed there.
    level->currentObsInMap.emplace_back(trap->AddComponent<Obstacle>());
    Engine::GameObject* end = RunIntoEnd();
    EXPECT_EQ(battle->currentState(), GameState::Strategy);
    EXPECT_FALSE(runner->isControl);
    EXPECT_FALSE(trap->activeSelf());
    EXPECT_FALSE(end->GetComponent<Engine::BoxCollider>()->enabled());
    EXPECT_FALSE(runner->GetComponent<Engine::BoxCollider>()->enabled());
    // The colliders must be off straight away, but the Rigidbody is looked for only after a frame
    // has passed.
    Step();
    EXPECT_EQ(runner->GetComponent<Engine::Rigidbody>(), nullptr);
    // The two checks bracket the two-second delay: 1.85 s and a frame is still short of it, and
    // another 0.25 s brings the total past 2.1 s.
    Advance(1.85f);
    EXPECT_EQ(battle->currentState(), GameState::Strategy);
    Advance(0.25f);
    EXPECT_EQ(battle->currentState(), GameState::Combat);
    // No one-second check and no wider view on this path.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
    EXPECT_FALSE(runner->handAnim->gameObject()->activeSelf());
    Step(3);
    EXPECT_EQ(bus->startCombat, 1);
    // The runner and the camera stand in the battle view.
    const Engine::Vec3 e = endMarker->position();
    // The tolerances leave room for rounding at the end of the moves, not for a move still under
    // way.
    EXPECT_NEAR(glm::length(runner->transform().position() - (e + Engine::Vec3(0, 1, 2.68f))), 0, 1e-3f);
    EXPECT_LT(Angle(runner->transform().rotation(), Engine::Euler(20, 0, 0)), 0.1f);
    EXPECT_NEAR(glm::length(camera->transform().position() - (e - runner->offSetCamMove)), 0, 1e-3f);
    EXPECT_LT(Angle(camera->transform().rotation(), Engine::Euler(40, 0, 0)), 0.1f);
    EXPECT_NEAR(runner->modelSteve->transform().localScale().x, 0, 1e-5f);
}

TEST_F(RunnerEndTest, AHandOfCardsMovesIntoTheBattleViewAndWaits) {
    Profile::SetLevel(3);
    Deal({CardType::Sword, CardType::Plus_1});
    RunIntoEnd();
    // Four seconds is twice the delay of an empty hand, so a timer that ignored the cards would
    // have started combat by now.
    Advance(4);
    EXPECT_EQ(battle->currentState(), GameState::Strategy);
    // Both offsets are subtracted: the camera ends at the marker less offSetCamMove, and the cards
    // at that point less offSetCardEnd.
    const Engine::Vec3 camEnd = endMarker->position() - runner->offSetCamMove;
    EXPECT_NEAR(glm::length(runner->cards->position() - (camEnd - runner->offSetCardEnd)), 0, 1e-3f);
    // The hand stayed behind with the figure, shrunk away; the cards it held are in view.
    EXPECT_NEAR(runner->playerHandRender->transform().localScale().x, 0, 1e-5f);
    for (const auto& c : runner->listCard) {
        EXPECT_NEAR(c->transform().localScale().x, 1, 1e-4f);
        // Colliders are off while cards ride along on the track. They must be on again here, or no
        // press could find a card.
        EXPECT_TRUE(c->card->gameObject()->GetComponent<Engine::Collider>()->enabled());
    }
    // Held by the analytics facade until the services are up.
    int logged = 0;
    // Each comparison adds 0 or 1, so this counts the events of that exact name, which carries the
    // level set above.
    for (const auto& e : Analytics::PendingEvents()) logged += e.Name == "2_Card_level_3";
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(recorder.Count("coins off"), 1);
}

TEST_F(RunnerEndTest, TheLastCardLeavingTheHandStartsCombatOneSecondLater) {
    Deal({CardType::Sword, CardType::Sword});
    RunIntoEnd();
    Advance(3);
    Card* first = runner->listCard[0].get();
    Card* second = runner->listCard[1].get();
    first->OnHideCard();
    EXPECT_EQ(runner->listCard.size(), 1u);
    // Longer than the one-second delay, so a countdown begun by the first card would show up here.
    Advance(1.5f);
    EXPECT_EQ(battle->currentState(), GameState::Strategy);  // a card is left
    second->OnHideCard();
    EXPECT_TRUE(runner->listCard.empty());
    Advance(0.9f);
    EXPECT_EQ(battle->currentState(), GameState::Strategy);
    Advance(0.2f);
    EXPECT_EQ(battle->currentState(), GameState::Combat);
    // The view widens from 60 to 65 degrees on this path, unlike the empty-hand one, and needs
    // this extra time to get there.
    Advance(1.1f);
    EXPECT_NEAR(camera->fieldOfView, 65, 1e-3f);
    EXPECT_GE(bus->startCombat, 2);
}

TEST_F(RunnerEndTest, ACardThatEmptiesASideStartsCombatAtOnce) {
    Deal({CardType::Sword, CardType::Sword});
    RunIntoEnd();
    Advance(3);
    // With a unit on both sides the check must change nothing. Only after the enemy is removed
    // does the same call start combat, with no time passing in between.
    runner->CheckWinGameAfterCard();
    EXPECT_EQ(battle->currentState(), GameState::Strategy);
    battle->RemovePlayer(enemy);
    runner->CheckWinGameAfterCard();
    EXPECT_EQ(battle->currentState(), GameState::Combat);
    ASSERT_EQ(runner->listCard.size(), 2u);  // still listed, out of sight
    for (const auto& c : runner->listCard) EXPECT_FALSE(c->gameObject()->activeSelf());
}

TEST_F(RunnerEndTest, PressingPicksTheTopCardAndAnEmptyDropKeepsIt) {
    Deal({CardType::Sword, CardType::Plus_1, CardType::Sword});
    RunIntoEnd();
    Advance(4);
    ASSERT_EQ(battle->currentState(), GameState::Strategy);
    Card* top = runner->listCard[2].get();
    // Aim between the middle and the right card, where both overlap: the right one draws on top.
    const Engine::Vec3 between =
        (runner->listCard[1]->card->transform().position() + top->card->transform().position()) * 0.5f;
    input->Press(ScreenOf(between));
    ASSERT_TRUE(runner->isHoldCard);
    EXPECT_EQ(runner->currentCard.get(), top);
    EXPECT_TRUE(top->isSellect);
    EXPECT_TRUE(circle->gameObject()->activeSelf());
    EXPECT_EQ(circle->currentCard.get(), top);
    EXPECT_EQ(top->card->sortingOrder, Card::kHeldSortingOrder);
    EXPECT_EQ(recorder.Count("sfx card"), 1);
    // Both units stand straight ahead of the marker, so six units to the side is well clear of a
    // circle scaled to the card's radius.
    input->MoveTo(ScreenOf(endMarker->position() + Engine::Vec3(6, 0, 10)));
    // The circle follows the pointer as frames pass, so it needs a few before the release.
    Step(3);
    input->Release();
    EXPECT_FALSE(runner->isHoldCard);
    EXPECT_FALSE(circle->gameObject()->activeSelf());
    EXPECT_FALSE(top->isSellect);
    // Nothing was under the circle: the card stays and the hint shows where it was dropped.
    EXPECT_EQ(runner->listCard.size(), 3u);
    EXPECT_TRUE(runner->dragToUnit->gameObject()->activeSelf());
    Advance(0.6f);
    EXPECT_FALSE(runner->dragToUnit->gameObject()->activeSelf());
    EXPECT_EQ(battle->currentState(), GameState::Strategy);
}

TEST_F(RunnerEndTest, PlayingTheLastCardOnAnAllyLeadsToCombat) {
    Deal({CardType::Sword});
    RunIntoEnd();
    Advance(4);
    Card* card = runner->listCard[0].get();
    input->Press(ScreenOf(card->card->transform().position()));
    ASSERT_TRUE(runner->isHoldCard);
    // The circle settles 0.68 beyond the ground point under the pointer.
    input->MoveTo(ScreenOf(ally->transform().position() - Engine::Vec3(0, 0, 0.68f)));
    Step(5);
    // Guards the rest of the test: if the circle held no unit, the release would count as an empty
    // drop and the card would stay in the hand.
    ASSERT_FALSE(circle->listHold.empty());
    input->Release();
    EXPECT_TRUE(runner->listCard.empty());
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_EQ(ally->amountSword, 1);
    // Playing the card empties the hand, so the one-second delay applies: nothing yet at 0.9 s,
    // combat by 1.1 s.
    Advance(0.9f);
    EXPECT_EQ(battle->currentState(), GameState::Strategy);
    Advance(0.2f);
    EXPECT_EQ(battle->currentState(), GameState::Combat);
}

// Checks two separate bars to picking. The first press comes during the run, the second when the
// hand is in the battle view and only the tutorial flag stands in the way.
TEST_F(RunnerEndTest, NoPickingWhileRunningOrInTheTutorial) {
    Deal({CardType::Sword});
    StartRun();
    Card* card = runner->listCard[0].get();
    input->Press(ScreenOf(card->card->transform().position()));
    EXPECT_FALSE(runner->isHoldCard);
    // The pointer has to come up here, or the later Press would not be a new one.
    input->Release();
    RunIntoEnd();
    Advance(4);
    runner->isTutorial = true;
    input->Press(ScreenOf(card->card->transform().position()));
    EXPECT_FALSE(runner->isHoldCard);
    EXPECT_FALSE(circle->gameObject()->activeSelf());
    input->Release();
}

}  // namespace
}  // namespace Vexlore::RunnerTests
