// A card dragged with a finger in the battle view, from a fresh profile's run to the drop: a
// release over a unit's body holds that unit, and the Chicken is refused over the player's army.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/battle/LevelDriver.h"
#include "engine/camera/Camera.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/visual/SpriteRenderer.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/CardPlayBot.h"
#include "game/battle/runner/PlayerController.h"
#include "game/profile/Profile.h"
#include "tests/content/MetaScreensSupport.h"
#include "tests/content/battle/LevelStartSupport.h"

using namespace Vexlore;
using Vexlore::Testing::MetaScreensTest;

namespace {

class BattleFinger : public MetaScreensTest {
protected:
    // Level 3 (no lessons) run to the battle view, where `card` is added to the hand.
    void ReachBattle(CardType card) {
        Boot([] {
            Profile::SetLevel(3);
            Testing::SkipLessons();
        });
        ASSERT_TRUE(game->RunUntil(Testing::LevelIsUp, 20));
        CloseDailyIfShown();  // the login calendar comes up first from level 3
        referee = GameController::Instance();
        const Engine::Vec2 from(540, 1400);
        game->Drag(from, from + Engine::Vec2(60, 0), 6);
        ASSERT_EQ(referee->currentState(), GameState::Running);
        ASSERT_TRUE(game->RunUntil([&] { return referee->currentState() != GameState::Running; }, 90));
        ASSERT_EQ(referee->currentState(), GameState::Strategy);
        game->Seconds(3.5f);  // the camera and the hand settle in the battle view
        PlayerController::Instance()->GetSelectedCard(card);
        game->Seconds(1);  // the new card flies into its place in the fan
    }

    static Engine::Vec2 OnScreen(Engine::Vec3 world) {
        const Engine::Vec3 s = Engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The middle of a unit's body, where a player puts a finger to mean that unit.
    static Engine::Vec2 BodyOf(const PlayerBase& u) {
        float height = 1.8f;
        if (const auto* c = dynamic_cast<const Engine::CapsuleCollider*>(u.capsule.get())) height = c->height;
        return OnScreen(u.transform().position() + Engine::Vec3(0, height * 0.5f, 0));
    }
    static Card* InHand(CardType type) {
        for (const auto& c : PlayerController::Instance()->listCard)
            if (c && c->cardType == type) return c.get();
        return nullptr;
    }
    // Presses the card's face, drags it to `to` and lets go there.
    void DropOn(Card& card, Engine::Vec2 to) {
        const Engine::Vec2 from = OnScreen(card.card->transform().position());
        game->Press(from);
        game->Frames(2);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            game->MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
            game->Frame();
        }
        game->Frames(4);
        game->Release();
        game->Frames(2);
    }

    GameController* referee = nullptr;
};

TEST_F(BattleFinger, ACardReleasedOverAUnitsBodyHoldsThatUnit) {
    ReachBattle(CardType::Sword);
    Card* sword = InHand(CardType::Sword);
    ASSERT_NE(sword, nullptr);
    ASSERT_GE(referee->listPlayer.size(), 2u);
    PlayerBase* target = referee->listPlayer.back().get();
    DropOn(*sword, BodyOf(*target));
    EXPECT_EQ(InHand(CardType::Sword), nullptr) << "the card was played";
    EXPECT_EQ(target->amountSword, 1) << "on the unit under the finger";
    for (const auto& u : referee->listPlayer)
        if (u.get() != target) {
            EXPECT_EQ(u->amountSword, 0);
        }
}

TEST_F(BattleFinger, AChickenOverTheArmyIsRefusedAndOverAnEnemyTurnsIt) {
    ReachBattle(CardType::Chicken);
    Card* chicken = InHand(CardType::Chicken);
    ASSERT_NE(chicken, nullptr);
    PlayerBase* ally = referee->listPlayer.front().get();
    const float power = ally->GetPower();
    DropOn(*chicken, BodyOf(*ally));
    EXPECT_EQ(InHand(CardType::Chicken), chicken) << "refused over the player's own unit";
    EXPECT_EQ(referee->listPlayer.front().get(), ally);
    EXPECT_EQ(ally->typeChar, TypeChar::Human);
    EXPECT_FLOAT_EQ(ally->GetPower(), power);

    PlayerBase* enemy = nullptr;
    for (const auto& u : referee->listEnemy)
        if (u && u->typeChar == TypeChar::Human && !enemy) enemy = u.get();
    ASSERT_NE(enemy, nullptr);
    const Engine::Vec2 at = BodyOf(*enemy);
    DropOn(*chicken, at);
    EXPECT_EQ(InHand(CardType::Chicken), nullptr) << "played over the enemy";
    bool turned = false;
    for (const auto& u : referee->listEnemy) turned |= u && u->typeChar == TypeChar::Chicken;
    EXPECT_TRUE(turned);
}

// A refused drop tells the player so: the card goes back to its place in the hand, its face shakes
// and flashes red with a red rim, and then it rests as before. A played card shows none of it.
TEST_F(BattleFinger, ARefusedCardShakesAndFlashesRedAsItGoesBack) {
    const struct {
        const char* where;
        CardType card;
        bool betweenTheArmies;  // else on the player's own army
    } cases[] = {{"a sword between the armies", CardType::Sword, true},
                 {"a chicken on the player's army", CardType::Chicken, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ReachBattle(c.card);
        Card* card = InHand(c.card);
        ASSERT_NE(card, nullptr);
        Engine::SpriteRenderer* face = card->card.get();
        const Engine::Vec3 rest = face->transform().localPosition();
        const Engine::Color colour = face->color;
        PlayerBase* ally = referee->listPlayer.front().get();
        PlayerBase* enemy = referee->listEnemy.front().get();
        const Engine::Vec2 to =
            c.betweenTheArmies
                ? OnScreen((ally->transform().position() + enemy->transform().position()) * 0.5f)
                : BodyOf(*ally);
        DropOn(*card, to);
        ASSERT_EQ(InHand(c.card), card) << "refused, back in the hand";
        EXPECT_TRUE(card->isShowingRefusal());
        EXPECT_GT(face->color.r - face->color.g, colour.r - colour.g + 0.2f) << "the face flashes red";
        EXPECT_GT(card->effect->color.a, 0.5f) << "a red rim round the card";
        EXPECT_GT(card->effect->color.r, 2 * card->effect->color.g);
        float swing = 0;
        for (float t = 0; t < 1; t += game->frameSeconds()) {
            swing = std::max(swing, std::abs(face->transform().localPosition().x - rest.x));
            game->Frame();
        }
        EXPECT_GT(swing, 0.03f) << "the face shakes from side to side";
        EXPECT_FALSE(card->isShowingRefusal());
        EXPECT_LT(glm::distance(face->transform().localPosition(), rest), 1e-4f) << "and rests in its place";
        EXPECT_NEAR(face->color.r, colour.r, 1e-3f);
        EXPECT_NEAR(face->color.g, colour.g, 1e-3f);
        EXPECT_NEAR(face->color.b, colour.b, 1e-3f);
        EXPECT_FLOAT_EQ(card->effect->color.a, 0);
    }
}

TEST_F(BattleFinger, APlayedCardShowsNoRefusal) {
    ReachBattle(CardType::Sword);
    Card* sword = InHand(CardType::Sword);
    ASSERT_NE(sword, nullptr);
    Engine::Ref<Card> ref(sword);
    DropOn(*sword, BodyOf(*referee->listPlayer.back()));
    ASSERT_EQ(InHand(CardType::Sword), nullptr);
    if (Card* still = ref.get()) {
        EXPECT_FALSE(still->isShowingRefusal());
    }
}

// A fresh profile's first battle, as a phone player meets it: the chicken lesson is understood, then
// the cards are dragged with a finger onto a unit each until the fight starts.
TEST_F(BattleFinger, TheFirstLevelsCardsArePlayedByFingerAfterTheLesson) {
    Boot();
    ASSERT_TRUE(game->RunUntil(
        [] {
            return UiController::Instance() && UiController::Instance()->screensReady() &&
                   PlayerController::Instance() && GameController::Instance();
        },
        20));
    referee = GameController::Instance();
    game->Seconds(7);
    const Engine::Vec2 from(540, 1400);
    game->Drag(from, from + Engine::Vec2(60, 0), 6);
    ASSERT_EQ(referee->currentState(), GameState::Running);
    // A finger held on the track steers the runner over the cards lying there.
    PlayerController* runner = PlayerController::Instance();
    game->Press(from);
    for (float t = 0; t < 90 && referee->currentState() == GameState::Running; t += game->frameSeconds()) {
        const float lane = Content::LevelDriver::ChooseLane(*runner);
        const float x =
            runner->firstPosX + (lane - runner->firstPlayerPos.x) / PlayerController::kPixelToWorld;
        game->MoveTo({x, from.y});
    }
    game->Release();
    ASSERT_EQ(referee->currentState(), GameState::Strategy);
    ASSERT_TRUE(game->RunUntil([&] { return game->TapWidget("BtnUnderstand"); }, 10))
        << "the lesson's button";
    ASSERT_TRUE(game->RunUntil([] { return !PlayerController::Instance()->listCard.empty(); }, 5));
    game->Seconds(2);  // the hand settles in its fan
    auto hand = [runner] {
        std::erase_if(runner->listCard, [](const Engine::Ref<Card>& c) { return !c; });
        return runner->listCard.size();
    };
    for (int tries = 0; tries < 8 && referee->currentState() == GameState::Strategy && hand() > 0; ++tries) {
        Card& card = *runner->listCard.front();
        // The unit the card is worth dropping on (an enemy for the chicken and the divide cards).
        const std::optional<Engine::Vec3> at = CardPlayBot::SuggestTarget(card.cardType);
        ASSERT_TRUE(at);
        const PlayerBase* unit = nullptr;
        for (const UnitList* side : {&referee->listPlayer, &referee->listEnemy})
            for (const auto& u : *side)
                if (u && !unit && u->transform().position() == *at) unit = u.get();
        ASSERT_NE(unit, nullptr);
        const size_t before = hand();
        const CardType type = card.cardType;
        DropOn(card, BodyOf(*unit));
        game->Seconds(0.5f);
        EXPECT_LT(hand(), before) << ToString(type) << " was not played";
    }
    EXPECT_TRUE(game->RunUntil([&] { return referee->currentState() != GameState::Strategy; }, 3))
        << "the fight did not start";
}

}  // namespace
