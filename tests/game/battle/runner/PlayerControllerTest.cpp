// The runner on the track: steering, speed, the fan, dealing and taking cards, the jump, the
// invincibility, pick-ups and the mission counters.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/EulerAngles.h"
#include "engine/visual/Material.h"
#include "game/battle/track/AxeObstacle.h"
#include "tests/game/battle/RunnerFixture.h"

namespace Vexlore::RunnerTests {
namespace {

// Checks the runner while it is on the track, mostly by simulating frames and reading the
// resulting positions, hand and counters. Tests prepare the profile, hand or pick-ups first, call
// StartRun where movement is needed, then step time. Random choices are fixed by pushing numbers
// between 0 and 1 beforehand, which the draws use up in order, so the pushes must match the draws.
// FanLayout is also tested by itself, and its slots then serve as the expected places of real
// cards.
float ZAngle(const Engine::Transform& t) {
    float z = t.localEulerAngles().z;
    // Euler angles can come back as 0 to 360, so a lean of -6.75 degrees may read as 353.25.
    // Anything above 180 is brought back to its negative form.
    return z > 180 ? z - 360 : z;
}

TEST_F(RunnerTest, DragAimsPointZeroThreeUnitsPerPixelWithinTheBorder) {
    // The pointer's starting pixel. The aim is the starting x plus 0.03 for each pixel moved from
    // here, held within 3.5 either way.
    runner->firstPosX = 500;
    struct Case {
        float startX, pointerX, aimed;
    };
    // For a start at 1 and a pointer at 600, 100 pixels add 3, and the sum of 4 is cut to 3.5. The
    // border thus limits the final position, not the length of the drag. The last case has no drag
    // and keeps its start of -2.
    for (Case c : {Case{0, 600, 3}, Case{0, 400, -3}, Case{1, 600, 3.5f}, Case{0, 1000, 3.5f},
                   Case{0, 0, -3.5f}, Case{-2, 500, -2}}) {
        runner->firstPlayerPos = {c.startX, 0, 0};
        EXPECT_NEAR(runner->AimedX(c.pointerX), c.aimed, 1e-4f) << c.startX << " " << c.pointerX;
    }
}

TEST_F(RunnerTest, ADragOfAHundredPixelsSteersThreeUnitsAndTheBorderHolds) {
    StartRun();
    input->Press({500, 300});
    input->MoveTo({600, 300});
    // The runner closes in on the aimed x over time, so it gets three seconds before its position
    // is read.
    Advance(3);
    EXPECT_NEAR(runner->transform().position().x, 3, 0.02f);
    // The hand leans with the sideways position: -2.25 degrees per unit.
    EXPECT_NEAR(ZAngle(*runner->cardPlayer), -6.75f, 0.1f);
    // Now 400 pixels from the press, which would be 12 units without the border.
    input->MoveTo({900, 300});
    Advance(3);
    EXPECT_NEAR(runner->transform().position().x, 3.5f, 0.02f);
    // The check above allows a small error both ways; this one rules out even a slight step over
    // the border.
    EXPECT_LE(runner->transform().position().x, 3.5f);
}

TEST_F(RunnerTest, ARunStartedByADragSteersFromWhereThePointerWas) {
    // The press and the first moves of the start drag come before the run.
    input->Press({700, 300});
    input->MoveTo({720, 300});
    // Steering counts from pixel 720, the pointer's place when the run begins. Counted from the
    // press at 700, the runner would already drift to 0.6, and the later move to 620 would give
    // -2.4 instead of -3.
    StartRun();
    Advance(1);
    EXPECT_NEAR(runner->transform().position().x, 0, 1e-4f);
    input->MoveTo({620, 300});
    Advance(3);
    EXPECT_NEAR(runner->transform().position().x, -3, 0.02f);
}

TEST_F(RunnerTest, SpeedsUpByFiftyPerSecondToTopSpeedAndRunsForward) {
    runner->speed = 4;
    StartRun();
    Step();
    // One frame of acceleration from a standstill. At 50 per second the top speed of 4 takes 0.08
    // s, so the steps below reach it and show that the speed stops there.
    EXPECT_NEAR(runner->currentSpeed, 50 * kFrame, 1e-4f);
    Step(10);
    EXPECT_FLOAT_EQ(runner->currentSpeed, 4);
    const float z = runner->transform().position().z;
    Step();
    // A quarter of speed × frame time per frame.
    EXPECT_NEAR(runner->transform().position().z - z, 0.25f * 4 * kFrame, 1e-4f);
    EXPECT_EQ(runner->modelSteve->GetComponent<Engine::Animator>()->currentStateName(), "Run");
}

TEST_F(RunnerTest, StandsStillUntilRunningIsAllowed) {
    // Sets the state directly instead of calling StartRun: the Running state alone must not move
    // the runner.
    battle->ChangeState(GameState::Running);
    Step(20);
    EXPECT_EQ(runner->transform().position(), Engine::Vec3(0));
    EXPECT_FLOAT_EQ(runner->currentSpeed, 0);
}

// Angles are spread evenly about zero, falling from left to right. Four cards 8 degrees apart
// start at 1.5 × 8 = 12. Ten cards stand only 6 degrees apart and start at 4.5 × 6 = 27, with
// their spacing down to 0.25, so that a big hand stays compact.
TEST(FanLayoutTest, AnglesAndPlacesOfThreeFourAndTenCards) {
    struct Case {
        int count;
        std::vector<float> angles;
        std::vector<float> xInSpacings;  // x ÷ spacing
        float spacing;
    };
    const float width = 10;  // min(10 × 0.7 ÷ N, 0.5) = 0.5 for N < 6
    for (const Case& c :
         {Case{3, {8, 0, -8}, {-1, 0, 1}, 0.5f}, Case{4, {12, 4, -4, -12}, {-1.5f, -0.5f, 0.5f, 1.5f}, 0.5f},
          Case{10,
               {27, 21, 15, 9, 3, -3, -9, -15, -21, -27},
               {-4.5f, -3.5f, -2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f, 3.5f, 4.5f},
               0.25f}}) {
        // The last two arguments are the spacing ratio and the degrees between neighbours in a
        // small hand.
        const auto slots = PlayerController::FanLayout(c.count, width, 1, 8);
        ASSERT_EQ(slots.size(), static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            const auto& s = slots[static_cast<size_t>(i)];
            EXPECT_NEAR(s.angle, c.angles[static_cast<size_t>(i)], 1e-4f) << c.count << " card " << i;
            EXPECT_NEAR(s.offset.x, c.xInSpacings[static_cast<size_t>(i)] * c.spacing, 1e-4f)
                << c.count << " card " << i;
            // Each card sits 0.01 further along negative z than the one before it, so overlapping
            // faces do not share a plane.
            EXPECT_NEAR(s.offset.z, -0.01f * static_cast<float>(i), 1e-6f);
        }
    }
    // The middle card of an odd hand is not lowered; the others sink along the arc.
    const auto three = PlayerController::FanLayout(3, width, 1, 8);
    EXPECT_FLOAT_EQ(three[1].offset.y, 0);
    // The drop follows from the sideways offset and half the card's angle: 90 - 8 / 2 = 86
    // degrees, and 0.5 / tan 86° is about 0.035.
    EXPECT_NEAR(three[0].offset.y, -0.5f / std::tan(86.f * 3.14159265f / 180), 1e-5f);
    EXPECT_LT(three[2].offset.y, 0);
    // A narrow view spaces a small hand by 70 % of the width; the ratio scales every spacing.
    EXPECT_NEAR(PlayerController::FanLayout(2, 1, 1, 8)[1].offset.x, 0.35f * 0.5f, 1e-5f);
    // Card 6 of ten lies 1.5 spacings right of the centre. A ratio of 2 doubles 0.25 to 0.5, which
    // gives 0.75. The narrow width plays no part in a hand this large.
    EXPECT_NEAR(PlayerController::FanLayout(10, 1, 2, 8)[6].offset.x, 0.75f, 1e-5f);
    EXPECT_TRUE(PlayerController::FanLayout(0, width, 1, 8).empty());
}

TEST_F(RunnerTest, TheHandIsLaidOutLeftToRightWithTheRightmostOnTop) {
    Deal({CardType::Sword, CardType::Sword, CardType::Plus_1, CardType::Sword});
    // Lays the hand out again, so that all four cards, the newest included, can be checked without
    // letting time pass.
    runner->UpdateListPos2();
    ASSERT_EQ(runner->listCard.size(), 4u);
    const float expected[] = {12, 4, -4, -12};
    // Starts far to the left, so the first card passes the left-to-right check as well.
    float lastX = -1e9f;
    for (int i = 0; i < 4; ++i) {
        Card& c = *runner->listCard[static_cast<size_t>(i)];
        EXPECT_NEAR(ZAngle(c.transform()), expected[i], 1e-3f);
        EXPECT_EQ(c.card->sortingOrder, i + 1);
        EXPECT_GT(c.transform().localPosition().x, lastX);
        lastX = c.transform().localPosition().x;
        EXPECT_EQ(c.transform().parent(), runner->cards.get());
        // What a card says starts at its left edge unless it lies on top, whole.
        ASSERT_NE(c.label.get(), nullptr);
        EXPECT_EQ(c.label->anchor, i < 3 ? Engine::TextAnchor::MiddleLeft : Engine::TextAnchor::MiddleCenter)
            << i;
        // The face (and what the finger presses) stays where the fan put it.
        EXPECT_FLOAT_EQ(c.card->transform().localPosition().x, 0);
    }
}

TEST_F(RunnerTest, TheNewestCardSpinsInThenSettles) {
    Deal({CardType::Sword, CardType::Sword});
    Card* newest = runner->listCard.back().get();
    Advance(1);
    // The expected slots come from the same function and view width that the hand uses, so the
    // test does not depend on the size of the window.
    const auto slots = PlayerController::FanLayout(2, PlayerController::VisibleWidth(), 1, 8);
    EXPECT_NEAR(newest->transform().localScale().x, 1, 1e-4f);
    // Slot offsets are relative to cardFirstPos, not to the parent of the cards.
    const Engine::Vec3 place = runner->cardFirstPos->localPosition() + slots[1].offset;
    EXPECT_NEAR(glm::length(newest->transform().localPosition() - place), 0, 1e-3f);
    EXPECT_NEAR(ZAngle(newest->transform()), slots[1].angle, 0.05f);
    // The earlier card was placed at once and keeps its dealt scale.
    EXPECT_NEAR(runner->listCard.front()->transform().localScale().x, 0.8f, 1e-4f);
}

TEST_F(RunnerTest, LoadoutCardsGetTheirDrawnCountsInProfileOrder) {
    Profile::SaveInformationSelectedCard(0, CardType::Plus_1);
    Profile::SaveInformationSelectedCard(1, CardType::x_x_2);
    Profile::SaveInformationSelectedCard(2, CardType::Sword);
    // Each card draws both counts: (plus, multiply) = (index 2, index 0), (0, 3), (3, 1).
    for (float v : {0.6f, 0.1f, 0.1f, 0.9f, 0.9f, 0.3f}) random->Push(v);
    StartRun();
    ASSERT_EQ(runner->listCard.size(), 3u);
    EXPECT_EQ(runner->listCard[0]->cardType, CardType::Plus_1);
    // Both amounts are 5, but from different sets: index 2 of 1, 3, 5, 7 here, and index 3 of 2,
    // 3, 4, 5 for the multiplying card.
    EXPECT_FLOAT_EQ(runner->listCard[0]->amount, 5);
    EXPECT_EQ(runner->listCard[1]->cardType, CardType::x_x_2);
    EXPECT_FLOAT_EQ(runner->listCard[1]->amount, 5);
    EXPECT_EQ(runner->listCard[2]->cardType, CardType::Sword);
    // The sword makes its two draws as well but ignores them and keeps the template's amount.
    EXPECT_FLOAT_EQ(runner->listCard[2]->amount, cardTemplate->amount);
    for (const auto& c : runner->listCard) {
        EXPECT_TRUE(c->isCollect);
        EXPECT_FALSE(c->card->gameObject()->GetComponent<Engine::Animator>()->enabled());
    }
    // The faces tell what the cards do: +1 and x2 whatever count was drawn.
    EXPECT_EQ(runner->listCard[0]->label->text, "+1");
    EXPECT_EQ(runner->listCard[1]->label->text, "x_x_2") << "no catalogue row here: the name alone";
    EXPECT_FLOAT_EQ(runner->listCard[2]->radius, 1.2f);
}

TEST_F(RunnerTest, EveryDrawnCountComesFromItsSet) {
    for (int draw = 0; draw < 4; ++draw) {
        // The middle of each quarter, 0.125, 0.375, 0.625 and 0.875, so rounding cannot tip a draw
        // into the next index.
        const float v = (static_cast<float>(draw) + 0.5f) / 4;
        // Pushed twice because every card draws from both sets. A single push would leave the
        // second draw without its number.
        random->Push(v);
        random->Push(v);
        runner->GetSelectedCardStart(CardType::Plus_1);
        random->Push(v);
        random->Push(v);
        runner->GetSelectedCardStart(CardType::x_x_2);
        const int plus[] = {1, 3, 5, 7}, multiply[] = {2, 3, 4, 5};
        // The hand keeps growing by two each round, so the pair just added is always at the end.
        const size_t n = runner->listCard.size();
        EXPECT_FLOAT_EQ(runner->listCard[n - 2]->amount, static_cast<float>(plus[draw]));
        EXPECT_FLOAT_EQ(runner->listCard[n - 1]->amount, static_cast<float>(multiply[draw]));
    }
}

TEST_F(RunnerTest, RandomCardsComeOnlyFromUnlockedRecords) {
    {
        Engine::LogCapture log;
        // With no records at all, the call must leave the hand empty and log a message rather than
        // add some default card.
        runner->GetRandomCard();
        EXPECT_TRUE(runner->listCard.empty());
        EXPECT_TRUE(log.Contains("No unlocked cards available."));
    }
    Profile::CreateDataCard(CardType::Sword, false, 1);
    Profile::CreateDataCard(CardType::Plus_1, true, 1);
    // Only one record is unlocked, so the outcome is certain and no random number has to be
    // pushed.
    runner->GetRandomCard();
    ASSERT_EQ(runner->listCard.size(), 1u);
    EXPECT_EQ(runner->listCard[0]->cardType, CardType::Plus_1);
    EXPECT_NEAR(runner->listCard[0]->transform().localScale().x, 1, 1e-5f);
}

TEST_F(RunnerTest, TakingCardsFromTheHand) {
    // All three ways of taking cards must cope with an empty hand; the one that returns a card
    // gives null.
    EXPECT_EQ(runner->RemoveRandomCardToHand(), nullptr);
    runner->RemoveRandomCard();
    runner->RemoveAllCards();
    Deal({CardType::Sword, CardType::Plus_1, CardType::Sword});
    Card* middle = runner->listCard[1].get();
    // With three cards, 0.5 × 3 = 1.5, which is cut to 1.
    random->Push(0.5f);  // index 1
    EXPECT_EQ(runner->RemoveRandomCardToHand(), middle);
    // This variant only takes the card off the list and hands it over still active, while the two
    // below also switch the cards off.
    EXPECT_TRUE(middle->gameObject()->activeSelf());
    ASSERT_EQ(runner->listCard.size(), 2u);
    Card* first = runner->listCard[0].get();
    random->Push(0);
    runner->RemoveRandomCard();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // Fetched before the hand is emptied, since the list no longer leads to the card afterwards.
    Card* last = runner->listCard[0].get();
    runner->RemoveAllCards();
    EXPECT_TRUE(runner->listCard.empty());
    EXPECT_FALSE(last->gameObject()->activeSelf());
}

TEST_F(RunnerTest, AJumpRisesByTheJumpForceAndLandsAfterItsDuration) {
    runner->transform().SetPosition({0, 0.5f, 0});
    runner->Jump();
    // Must be ignored: a second jump may neither restart the arc nor change the height to land at.
    runner->Jump();  // already jumping
    EXPECT_TRUE(runner->isJumping);
    Advance(0.5f);
    // Halfway through the one-second jump the runner is at the top, 5.5 above its start at 0.5.
    EXPECT_NEAR(runner->transform().position().y, 6, 0.05f);
    Advance(0.3f);
    EXPECT_GT(runner->transform().position().y, 0.5f);
    Advance(0.3f);
    // Compared without the wide tolerance used at the top: the landing has to restore the starting
    // height, or repeated jumps would shift the runner up or down.
    EXPECT_FLOAT_EQ(runner->transform().position().y, 0.5f);
    EXPECT_FALSE(runner->isJumping);
}

TEST_F(RunnerTest, InvincibilityBlinksFiveTimesWithTheTrapsOff) {
    Engine::GameObject* trap = Engine::GameObject::Create("Axe");
    trap->transform().SetPosition({0, 0, 20});
    auto* box = trap->AddComponent<Engine::BoxCollider>();
    box->isTrigger = true;
    trap->AddComponent<AxeObstacle>();
    Step();
    int lit = 0;
    bool wasLit = false;
    runner->StartInvincible();
    // A second run alongside the first would disturb the count of blinks and could switch the
    // traps on too early.
    runner->StartInvincible();  // ignored while it runs
    EXPECT_TRUE(runner->isInvicible);
    EXPECT_FALSE(box->enabled());
    for (int i = 0; i < 70; ++i) {
        // The blink shows in the shininess, which rests at 0.135 and falls close to zero while
        // lit.
        const bool nowLit = runner->playerHandRender->material.GetFloat(Engine::Material::kShininess) < 0.01f;
        // Counts only changes from unlit to lit, so a blink that lasts several frames still counts
        // once.
        if (nowLit && !wasLit) ++lit;
        wasLit = nowLit;
        // A look in the middle of the blinking, to show that the trap stays off throughout and
        // does not flicker along with the material.
        if (i == 45) {
            EXPECT_FALSE(box->enabled());
        }
        Step();
    }
    EXPECT_EQ(lit, 5);
    EXPECT_FALSE(runner->isInvicible);
    EXPECT_TRUE(box->enabled());
    // The resting value must come back, or the hand would keep the look of its last blink.
    EXPECT_FLOAT_EQ(runner->playerHandRender->material.GetFloat(Engine::Material::kShininess), 0.135f);
}

TEST_F(RunnerTest, CoinsKeysAndJumpPadsOnTheTrack) {
    // The pick-ups lie one behind the other along z with the pad last, so once the jump starts the
    // runner has already passed the coins and the key.
    Engine::GameObject* coin = PlacePickup("Coin", {0, 1, 0.6f});
    Engine::GameObject* coin2 = PlacePickup("Coin", {0, 1, 1.2f});
    Engine::GameObject* key = PlacePickup("Key", {0, 1, 1.8f});
    Engine::GameObject* pad = PlacePickup("Jump", {0, 0, 3});
    StartRun();
    // Stops as soon as the pad is hit. The limit of 120 frames makes a missed pad fail the checks
    // instead of looping forever.
    for (int i = 0; i < 120 && !runner->isJumping; ++i) Step();
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_FALSE(coin2->activeSelf());
    EXPECT_FALSE(key->activeSelf());
    EXPECT_TRUE(pad->activeSelf());
    EXPECT_TRUE(runner->isJumping);
    // Ten for each of the two coins; the key adds nothing.
    EXPECT_EQ(gameplay->CoinsEarned, 20);
    EXPECT_EQ(runner->countKeyCollectOnPlay, 1);
    // Coins and keys share one sound, so two coins and a key make three.
    EXPECT_EQ(recorder.Count("sfx key"), 3);
    EXPECT_EQ(recorder.Count("money"), 2);
    EXPECT_EQ(recorder.Count("fly coin"), 2);  // the coins fly to the counter, the key does not
    EXPECT_EQ(recorder.Count("sfx evolve"), 1);
    EXPECT_TRUE(runner->fxCollectCoin->gameObject()->activeSelf());
    // The collect event is counted a few frames later, and only coins raise it.
    Step(3);
    EXPECT_EQ(bus->collectCoin, 2);
}

TEST_F(RunnerTest, ACardOnTheTrackJoinsTheHand) {
    Deal({CardType::Plus_1});
    Card* lying = PlaceCard({0, 0.5f, 1}, CardType::Sword);
    lying->card->transform().SetLocalPosition({0, 0.3f, 0});  // floating up and down on the track
    // Kept from before the pick-up, so that the same object can be checked once the card is in the
    // hand.
    Engine::GameObject* shadow = lying->fakeShadow.get();
    StartRun();
    for (int i = 0; i < 100 && runner->listCard.size() < 2; ++i) Step();
    ASSERT_EQ(runner->listCard.size(), 2u);
    EXPECT_EQ(runner->listCard[1].get(), lying);
    EXPECT_TRUE(lying->isCollect);
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_EQ(lying->transform().parent(), runner->cards.get());
    // Its face lies on the card as a dealt card's does, so it takes its place in the fan and does
    // not stand above it.
    EXPECT_EQ(lying->transform().GetChild(0)->localPosition(),
              runner->listCard[0]->transform().GetChild(0)->localPosition());
    EXPECT_FALSE(lying->card->gameObject()->GetComponent<Engine::Animator>()->enabled());
    EXPECT_EQ(runner->timeCollectCard, 1);
    EXPECT_EQ(recorder.Count("sfx card"), 1);
    // Hand cards ride along without meeting the track again.
    EXPECT_FALSE(lying->card->gameObject()->GetComponent<Engine::Collider>()->enabled());
    // Had the card been picked up again while riding along, a second entry and a higher count
    // would show within these frames.
    Step(60);
    EXPECT_EQ(runner->listCard.size(), 2u);
    EXPECT_EQ(runner->timeCollectCard, 1);
}

// Starts with an empty hand, since the animation belongs to the first card taken; the test above
// begins with one already dealt.
TEST_F(RunnerTest, TheFirstCardPickedUpPlaysTheHandAnimation) {
    PlaceCard({0, 0.5f, 1});
    StartRun();
    for (int i = 0; i < 100 && runner->listCard.empty(); ++i) Step();
    EXPECT_EQ(runner->handAnim->currentStateName(), "HandGetCard");
    EXPECT_FLOAT_EQ(runner->numCardOwn, 1);
}

TEST_F(RunnerTest, MissionCountersAreBankedAndCleared) {
    // The last argument is progress already made, and banking adds to it: 2 + 3 cards, 0 + 2
    // spiders and 4 + 1 wins.
    Profile::AddDailyMissionDoing(0, TypeMission::CollectCards, 2);
    Profile::AddDailyMissionDoing(1, TypeMission::KillSpiders, 0);
    Profile::AddDailyMissionDoing(2, TypeMission::WinBattles, 4);
    runner->timeCollectCard = 3;
    runner->spiderKilled = 2;
    runner->AddTimeWin(1);
    // No mission is set up for this counter. It must be cleared all the same, or its value would
    // carry over into the next battle.
    runner->timeUsePlus = 5;
    runner->CalculateDailyMission();
    std::map<TypeMission, int> progress;
    for (const auto& m : Profile::TakeListMissionDoing()) progress[m.typeMission] = m.currentProgress;
    EXPECT_EQ(progress[TypeMission::CollectCards], 5);
    EXPECT_EQ(progress[TypeMission::KillSpiders], 2);
    EXPECT_EQ(progress[TypeMission::WinBattles], 5);
    for (int c : {runner->timeWin, runner->timeCollectCard, runner->timeUsePlus, runner->timeUseEvolve,
                  runner->spiderKilled, runner->timeLose})
        EXPECT_EQ(c, 0);
}

TEST_F(RunnerTest, IsTheBattlesRunnerAndConfiguration) {
    EXPECT_EQ(PlayerController::Instance(), runner);
    // The cast turns the runner into its RunnerLink base before comparing, so both sides are
    // pointers of the same type to the same part of the object.
    EXPECT_EQ(BattleLinks::Get().runner.get(), static_cast<RunnerLink*>(runner));
    EXPECT_EQ(&runner->Config(), config.get());
    // The referee drives the runner through its link.
    StartRun();
    Step(5);
    EXPECT_GT(runner->transform().position().z, 0);
}

}  // namespace
}  // namespace Vexlore::RunnerTests
